/*
 * Brings the program from its command line to the first patient session, giving up with exit code
 * 0 at each point where it cannot or need not go on. A help switch is answered before anything is
 * loaded, the clock is judged only after the knowledge base is in, and the splash and the session
 * are reached through the callbacks in StartUpNext. The usage text is built apart from the
 * console, so that it can also be had as plain lines without running the start-up.
 */
#include "session/start_up.h"

#include <string_view>

#include "common/clock.h"
#include "common/command_line.h"
#include "common/outside.h"
#include "common/random.h"
#include "common/system_info.h"
#include "common/version.h"
#include "console/console.h"
#include "knowledge/knowledge_base.h"
#include "session/knowledge_start.h"
#include "session/session_state.h"
#include "speech/notice.h"

namespace zorva {

namespace {

constexpr int kExitNormal = 0;

// Also the mark by which usageScreen finds where to insert the installed folders, so the list
// below must use this constant and hold it once.
constexpr std::string_view kDefaultPathLine = "            leave blank for default path.";

constexpr std::string_view kUsageLines[] = {
    "",
    "Usage: QMXZORVA.EXE [directory OR -h] [-n]",
    "",
    "directory - the path were ZORVA.DAT data file is located,",
    kDefaultPathLine,
    "-h        - to display this screen.",
    "-n        - NO SOUND mode, printer sound will not be heard.",
    "",
    "Released: 21st of May, 2000.",
};

constexpr std::string_view kClockNotice[] = {
    "Please set the internal date of your computer correctly before running Zorva.",
    "",
    "Press any key to terminate...",
};

constexpr std::string_view kAgeNotice[] = {
    "This version of QMX-Zorva is getting old.",
    "A newer version is available already at:",
    ZORVA_WEB_ADDRESS,
    "",
    "Download it freely for an improved version with many additions. Thank you.",
    "",
    "Press any key to start current version...",
};

bool fromSeptember2000(const DateTime& date) {
  // Only year and month count: August 2000 is false, September 2000 and all of 2001 are true.
  return date.year > 2000 || (date.year == 2000 && date.month > 8);
}

}  // namespace

bool clockBeforeMarch2000(const DateTime& date) {
  return date.year < 2000 || (date.year == 2000 && date.month < 3);
}

void setVersionFields(SessionState& state) {
  // Counts on a version text with one digit, a separator and two digits: "3.86" gives "3" and
  // "86". A major version of two digits would be split wrongly.
  state.versionMajor = kVersionText.substr(0, 1);
  state.versionMinor = kVersionText.substr(2, 2);
}

std::vector<std::string> usageScreen(const SessionState& state, const std::string& installedDataFolder,
                                     const std::string& userDataFolder) {
  std::vector<std::string> lines;
  lines.push_back("QMX-Zorva V" + state.versionMajor.str() + "." + state.versionMinor.str() +
                  ", a computerized psychologist. " ZORVA_WEB_ADDRESS);
  for (std::string_view line : kUsageLines) {
    lines.emplace_back(line);
    // The extra lines go directly after the default path line; without an installed folder the
    // screen keeps its ten lines.
    if (line != kDefaultPathLine || installedDataFolder.empty()) continue;
    if (userDataFolder.empty()) {
      lines.push_back("            (the current directory, else " + installedDataFolder + ")");
    } else {
      lines.push_back("            (the current directory, else " + installedDataFolder + ",");
      lines.push_back("            the logs then in " + userDataFolder + "/HISTORY)");
    }
  }
  return lines;
}

std::optional<std::vector<std::string>> usageScreenFor(const std::vector<std::string>& args, SessionState& state,
                                                       const std::string& installedDataFolder,
                                                       const std::string& userDataFolder) {
  // Without a help switch the state is left untouched. With one, the version fields must be set
  // first, because the banner line is made from them.
  if (!readCommandLine(args).usage) return std::nullopt;
  setVersionFields(state);
  return usageScreen(state, installedDataFolder, userDataFolder);
}

int runStartUp(const std::vector<std::string>& args, KnowledgeBase& kb, SessionState& state,
               Outside& outside, const StartUpNext& next) {
  Console& console = outside.console;
  setVersionFields(state);
  // Comes before the first draw, so that the age notice and whatever is drawn later differ from
  // one start to the next.
  outside.random.reseedFromClock();
  console.setTextColor(kWhite);

  if (readCommandLine(args).usage) {
    const std::vector<std::string> lines =
        usageScreen(state, outside.system.installedDataFolder(), outside.system.userDataFolder());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The banner line stays white; the rest is light grey.
      if (i == 1) console.setTextColor(kLightGrey);
      console.writeText(lines[i]);
      console.newLine();
    }
    return kExitNormal;
  }

  // Must be set before loading, which resolves relative data paths below it.
  state.currentDirectory = outside.system.currentDirectory();
  console.clearWindow();
  if (!loadKnowledgeBase(args, kb, state, outside)) return kExitNormal;

  // One reading serves both date tests, so they judge the same moment.
  const DateTime today = outside.clock.now();
  if (clockBeforeMarch2000(today)) {
    console.setTextColor(kLightGrey);
    showNotice(console, kClockNotice);
    return kExitNormal;
  }
  // Nothing is drawn for earlier dates. Unlike the clock notice above, this one does not end the
  // program: after it, start-up goes on to the splash.
  if (fromSeptember2000(today) && outside.random.random(3) == 1) {
    console.clearWindow();
    console.setTextColor(kLightGrey);
    showNotice(console, kAgeNotice);
  }

  // Calling an empty std::function would throw, so each callback is tested before its call.
  if (!next.showSplash || !next.showSplash(state, outside)) return kExitNormal;
  if (!next.startPatientSession) return kExitNormal;
  return next.startPatientSession(kb, state, outside);
}

}  // namespace zorva
