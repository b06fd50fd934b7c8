#pragma once

#include <deque>
#include <string>
#include <vector>

namespace zorva {

class ScriptedConsole;
struct SessionState;

// Plays the patient's part on the scripted console: whatever the program
// waits for is judged from the screen and answered. At the line prompt the
// next line is typed (the exit word after the last one), at the name prompt
// the next name (the last one again when they run out), at the quit menu the
// next menu key (C when none is left), at the prompt after a manners ending
// the next manners key (N when none is left), and any other wait gets a space.
class ScriptedPatient {
 public:
  explicit ScriptedPatient(const SessionState& state) : state_(state) {}

  std::deque<std::string> lines;
  std::vector<std::string> names{"Dan"};
  std::deque<char> menuKeys;
  std::deque<char> mannersKeys;
  std::deque<char> otherKeys;  // keys for any other wait, before the spaces
  bool keepScreens = false;    // keep the screen at each line prompt

  // Answers one wait: scripts the keys for it.
  void act(ScriptedConsole& console);

  // True once the exit word is typed: the lines are over.
  bool leaving() const { return leaving_; }

  // The screen as it stood each time a line was asked for, when kept.
  const std::vector<std::string>& screensAtLinePrompt() const { return screens_; }

 private:
  bool atLinePrompt(const ScriptedConsole& console) const;
  bool atNamePrompt(const ScriptedConsole& console) const;

  const SessionState& state_;
  std::size_t nextName_ = 0;
  int refusedNames_ = 0;
  bool leaving_ = false;
  std::vector<std::string> screens_;
};

}  // namespace zorva
