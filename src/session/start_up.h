#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorva {

struct DateTime;
struct KnowledgeBase;
struct Outside;
struct SessionState;

// What follows start-up, filled in by the program: the splash, true when
// the user chose to begin and false when he left with Q; and the first
// patient session, whose result is the exit code. An empty one ends the
// start-up there with exit code 0.
struct StartUpNext {
  std::function<bool(SessionState&, Outside&)> showSplash;
  std::function<int(const KnowledgeBase&, SessionState&, Outside&)> startPatientSession;
};

// The program's start: sets the version fields and currentDirectory, seeds
// the random source, answers a help switch with the usage screen, loads the
// knowledge base (loadKnowledgeBase), refuses a clock set before 1 March
// 2000, shows the age notice on one start in three from 1 September 2000 on
// (one draw of random(3), shown when it is 1), then the splash and the first
// patient session. Returns the exit code: 0 for every end it controls, else
// that of the patient session. RuntimeError and SignalStop pass through.
int runStartUp(const std::vector<std::string>& args, KnowledgeBase& kb, SessionState& state,
               Outside& outside, const StartUpNext& next);

// Whether the clock is set before 1 March 2000, which start-up refuses
// (exit code 0) once the knowledge base is loaded.
bool clockBeforeMarch2000(const DateTime& date);

// Sets versionMajor ("3") and versionMinor ("86") from the version text.
void setVersionFields(SessionState& state);

// The usage screen, line 1 (the banner with the version fields) to line 10.
// An installed program (installedDataFolder not empty) tells after line 6
// where the default path leads, and then where the logs go (HISTORY below
// userDataFolder, when that is not empty).
std::vector<std::string> usageScreen(const SessionState& state, const std::string& installedDataFolder = {},
                                     const std::string& userDataFolder = {});

// The usage screen when argument 1 is a help switch or --help is given (the
// version fields are set first), else nothing: for a program that prints it
// without a console.
std::optional<std::vector<std::string>> usageScreenFor(const std::vector<std::string>& args, SessionState& state,
                                                       const std::string& installedDataFolder = {},
                                                       const std::string& userDataFolder = {});

}  // namespace zorva
