#include "author/replay.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <ostream>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "author/scripted_patient.h"
#include "author/speech_trace.h"
#include "author/wav_sound.h"
#include "common/fixed_system_info.h"
#include "common/outside.h"
#include "common/random.h"
#include "common/runtime_error.h"
#include "common/stepping_clock.h"
#include "common/visible_text.h"
#include "console/scripted_console.h"
#include "knowledge/knowledge_base.h"
#include "session/program.h"
#include "session/session_state.h"

namespace zorva {

namespace {

namespace fs = std::filesystem;

// A folder of its own for the logs, removed when the replay ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device device;
    for (;;) {
      path_ = fs::temp_directory_path() / ("qmxzorva-replay-" + std::to_string(device()));
      if (fs::create_directory(path_)) break;
    }
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return file.good();
}

// Plays the lines through the whole program; onLine sees every log line and
// onZorva each of Zorva's with its source, both with the session record as it
// stands when the line is logged.
using LineWatch = std::function<void(std::string_view line, const SessionState& state)>;
using ZorvaWatch = std::function<void(std::string_view line, const std::string& source, const SessionState& state)>;

int play(const ReplayOptions& options, const std::vector<std::string>& lines, const LineWatch& onLine,
         const ZorvaWatch& onZorva, std::ostream& errors) {
  std::vector<std::string> args;
  // The logs go to a folder of their own, so the data folder is named in full.
  args.push_back(fs::absolute(options.dataDirectory.empty() ? "." : options.dataDirectory).string());
  if (options.wavPath.empty()) args.push_back("-n");  // nothing to hear

  TemporaryFolder folder;
  SteppingClock clock(options.date);
  ClockSeededRandom random(clock, options.seed);
  ScriptedConsole console(clock);
  FixedSystemInfo system;
  system.directory = folder.path();
  Outside outside{console, clock, random, system};
  SessionState state;
  state.currentDirectory = folder.path();
  state.log.file.setFlushEachLine(false);  // the logs go with the folder
  KnowledgeBase kb;

  ScriptedPatient patient(state);
  patient.lines.assign(lines.begin(), lines.end());
  patient.names = {options.name};
  console.setIdle([&patient](ScriptedConsole& c) { patient.act(c); });
  traceSpeech(
      state, [&](std::string_view line) { onLine(line, state); },
      [&](std::string_view line, const std::string& source) { onZorva(line, source, state); });

  int code = 0;
  try {
    code = runProgram(args, kb, state, outside);
  } catch (const RuntimeError& error) {
    errors << error.line() << '\n';
    code = error.number();
  }
  if (!options.wavPath.empty() && !writeFile(options.wavPath, wavFromTones(console.tones()))) {
    errors << "qmxzorva-kb replay: cannot write " << options.wavPath << '\n';
    return 1;
  }
  return code;
}

}  // namespace

int replay(const ReplayOptions& options, std::istream& input, std::ostream& out, std::ostream& errors) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return play(
      options, lines, [&out](std::string_view line, const SessionState&) { out << visibleText(line) << '\n'; },
      [&out, &options](std::string_view, const std::string& source, const SessionState&) {
        if (options.explain) out << "  = " << visibleText(source) << '\n';
      },
      errors);
}

EchoFigures replayEchoFigures(const ReplayOptions& options, const std::vector<std::string>& lines) {
  EchoFigures figures;
  bool answering = false;  // a patient line waits for its reply
  int run = 0;
  std::ostringstream ignored;
  (void)play(
      options, lines,
      [&answering](std::string_view, const SessionState& state) {
        if (state.speechSource == kPatientLineSource) answering = true;
      },
      [&](std::string_view, const std::string&, const SessionState& state) {
        if (!answering) return;
        answering = false;
        const ReplySource& source = state.replySource;
        const bool fromKey = state.speechSource == "reply" && source.fromLineKey();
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
