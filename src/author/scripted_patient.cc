/*
 * Each call of act() works out from the screen alone what the program is waiting for, and scripts
 * the keys for that one wait. The menus on the bottom row are tested first, then the line prompt,
 * then the name prompt, and the first match answers. Between calls only the queues, the place in
 * names and the count of refused names carry the progress.
 */
#include "author/scripted_patient.h"

#include "console/scripted_console.h"
#include "session/session_state.h"

namespace zorva {

namespace {

char take(std::deque<char>& keys, char otherwise) {
  if (keys.empty()) return otherwise;
  const char key = keys.front();
  keys.pop_front();
  return key;
}

}  // namespace

void ScriptedPatient::act(ScriptedConsole& console) {
  const std::string bottom = console.rowText(kScreenRows);
  if (bottom.find("Quit / Continue / New patient") != std::string::npos)
    return console.pressKey(take(menuKeys, 'C'));
  if (bottom.find("Press N for a new patient") != std::string::npos)
    return console.pressKey(take(mannersKeys, 'N'));
  if (atLinePrompt(console)) {
    // A line prompt ends a row of refusals, so only name prompts with no line prompt between them
    // add up.
    refusedNames_ = 0;
    if (keepScreens) screens_.push_back(console.screenText());
    if (lines.empty()) {
      leaving_ = true;
      return console.typeKeys("qxq\r");
    }
    const std::string line = lines.front();
    lines.pop_front();
    return console.typeKeys(line + "\r");
  }
  if (atNamePrompt(console)) {
    // A name refused again and again would be asked for ever: leave instead.
    if (++refusedNames_ > 8) {
      // The count rises at each name prompt, so eight names are typed and the ninth prompt in a
      // row gets the exit word.
      leaving_ = true;
      return console.typeKeys("qxq\r");
    }
    // names must hold at least one name, since size() - 1 wraps round for an empty list.
    const std::string& name = names[std::min(nextName_, names.size() - 1)];
    ++nextName_;
    return console.typeKeys(name + "\r");
  }
  console.pressKey(take(otherKeys, ' '));
}

bool ScriptedPatient::atLinePrompt(const ScriptedConsole& console) const {
  // The cursor's row counts from 1 inside the window: row 3 in a window whose top is 5 is screen
  // row 7.
  const int row = console.window().top + console.cursorRow() - 1;
  return console.cursorColumn() == 4 && console.rowText(row).substr(0, 2) == " >";
}

bool ScriptedPatient::atNamePrompt(const ScriptedConsole& console) const {
  if (state_.namePrompt.length() < 2 || console.window().top != 1 || console.cursorRow() != 1) return false;
  std::string prompt(state_.namePrompt.view().substr(1));
  prompt.erase(prompt.find_last_not_of(' ') + 1);
  return console.rowText(1).substr(0, prompt.size()) == prompt;
}

}  // namespace zorva
