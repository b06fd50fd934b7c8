#include "author/replay.h"

#include <algorithm>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "author/scripted_patient.h"
#include "author/speech_trace.h"
#include "author/wav_sound.h"
#include "common/file_paths.h"
#include "common/files.h"
#include "common/fixed_system_info.h"
#include "common/memory_files.h"
#include "common/outside.h"
#include "common/random.h"
#include "common/runtime_error.h"
#include "common/stepping_clock.h"
#include "common/visible_text.h"
#include "console/scripted_console.h"
#include "knowledge/data_file.h"
#include "knowledge/knowledge_base.h"
#include "session/program.h"
#include "session/session_state.h"
#include "session/start_up.h"

namespace zorva {

namespace {

constexpr unsigned kWavMode = 0666;  // an ordinary file: the umask decides

// The data file the program would find in folder, copied from disk into
// memory at the same path, a read that failed half-way failing there too.
// Throws RuntimeError as the program would.
void copyDataFile(Files& disk, const std::string& folder, const std::string& here, MemoryFiles& memory) {
  const std::string found = locateDataFile(disk, dataFilePathFor(folder), "", here);
  const DataFileBytes data = readDataFile(disk, found, here);
  memory.putFile(found, data.bytes);
  if (data.readError != 0) memory.cutReads(found, data.bytes.size());
}

// Plays the lines through the whole program; onLine sees every log line and
// onZorva each of Zorva's with its source, both with the session record as it
// stands when the line is logged.
using LineWatch = std::function<void(std::string_view line, const SessionState& state)>;
using ZorvaWatch = std::function<void(std::string_view line, const std::string& source, const SessionState& state)>;

int play(const ReplayOptions& options, Files& disk, const std::vector<std::string>& lines, const LineWatch& onLine,
         const ZorvaWatch& onZorva, std::ostream& errors) {
  // The program runs in a folder of memory's own, so the data folder is named in full.
  const std::string& here = options.currentDirectory;
  const std::string given = options.dataDirectory.empty() ? "." : options.dataDirectory;
  const std::string dataFolder = normalPath(isAbsolutePath(given) ? given : joinPath(here, given));
  std::vector<std::string> args{dataFolder};
  if (options.wavPath.empty()) args.push_back("-n");  // nothing to hear

  SteppingClock clock(options.date);
  ClockSeededRandom random(clock, options.seed);
  ScriptedConsole console(clock);
  console.setShowsFrames(options.showFrames);
  FixedSystemInfo system;
  MemoryFiles memory;
  memory.putFolder(system.directory);
  Outside outside{console, clock, random, system, memory};
  SessionState state;
  state.currentDirectory = system.directory;
  KnowledgeBase kb;

  ScriptedPatient patient(state);
  patient.lines.assign(lines.begin(), lines.end());
  patient.names = {options.name};
  // Until the first log line, the screen of each wait is kept: a program
  // that ends before any conversation (a data file refused, a clock set too
  // early) said why there only, and shows it on errors.
  bool logged = false;
  std::string screenBeforeLog;
  console.setIdle([&](ScriptedConsole& c) {
    if (!logged) screenBeforeLog = c.screenText();
    patient.act(c);
  });
  traceSpeech(
      state,
      [&](std::string_view line) {
        logged = true;
        // The exit word that ends the replay is the tool's, not the patient's.
        if (patient.leaving() && state.logging == SpeechSource::Patient) return;
        onLine(line, state);
      },
      [&](std::string_view line, const std::string& source) { onZorva(line, source, state); });

  int code = 0;
  try {
    copyDataFile(disk, dataFolder, here, memory);
    code = runProgram(args, kb, state, outside);
  } catch (const RuntimeError& error) {
    errors << error.line() << '\n';
    code = error.number();
  }
  if (code == 0 && !logged) {
    std::istringstream screen(screenBeforeLog.substr(0, screenBeforeLog.find_last_not_of('\n') + 1));
    for (std::string row; std::getline(screen, row);) errors << visibleText(row) << '\n';
    // The clock check is an orderly end; anything else here is a data file
    // that the loader refused, which must not pass for a silent success.
    if (!clockBeforeMarch2000(options.date)) code = 1;
  }
  std::string failed;
  if (!options.wavPath.empty() && replaceFile(disk, options.wavPath, wavFromTones(console.tones()), kWavMode, failed)) {
    errors << "qmxzorva-kb replay: cannot write " << options.wavPath << '\n';
    return 1;
  }
  return code;
}

}  // namespace

int replay(const ReplayOptions& options, Files& disk, std::istream& input, std::ostream& out, std::ostream& errors) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return play(
      options, disk, lines, [&out](std::string_view line, const SessionState&) { out << visibleText(line) << '\n'; },
      [&out, &options](std::string_view, const std::string& source, const SessionState&) {
        if (options.explain) out << "  = " << visibleText(source) << '\n';
      },
      errors);
}

EchoFigures replayEchoFigures(const ReplayOptions& options, Files& disk, const std::vector<std::string>& lines) {
  EchoFigures figures;
  bool answering = false;  // a patient line waits for its reply
  int run = 0;
  std::ostringstream ignored;
  (void)play(
      options, disk, lines,
      [&answering](std::string_view, const SessionState& state) {
        if (state.logging == SpeechSource::Patient) answering = true;
      },
      [&](std::string_view, const std::string&, const SessionState& state) {
        if (!answering) return;
        answering = false;
        const ReplySource& source = state.replySource;
        const bool fromKey = state.logging == SpeechSource::Reply && source.fromLineKey();
        const bool echoing = fromKey && source.echoesLine;
        const bool withKey = echoing || (fromKey && source.namesKey);
        ++figures.replies;
        figures.echoing += echoing ? 1 : 0;
        figures.withKey += withKey ? 1 : 0;
        run = withKey ? 0 : run + 1;
        figures.longestRunWithout = std::max(figures.longestRunWithout, run);
      },
      ignored);
  return figures;
}

}  // namespace zorva
