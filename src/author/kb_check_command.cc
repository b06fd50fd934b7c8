#include "author/kb_check_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <ostream>

#include "author/kb_check.h"
#include "author/kb_line_coverage.h"
#include "author/kb_senses.h"
#include "author/replay.h"
#include "common/runtime_error.h"
#include "common/system_info.h"
#include "knowledge/data_file.h"

namespace zorva {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: qmxzorva-kb check [DIR | FILE] [--lines FILE] [--senses FILE]";

struct CheckOptions {
  std::string dataPath;  // a file or a directory; empty for the current directory
  std::string linesPath;
  bool withLines = false;
  std::string sensesPath;
  bool withSenses = false;
};

bool readOptions(const std::vector<std::string>& args, CheckOptions& options, std::ostream& errors) {
  bool havePath = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--lines" && i + 1 < args.size()) {
      options.linesPath = args[++i];
      options.withLines = true;
    } else if (args[i] == "--senses" && i + 1 < args.size()) {
      options.sensesPath = args[++i];
      options.withSenses = true;
    } else if (!havePath && args[i].rfind("--", 0) != 0) {
      options.dataPath = args[i];
      havePath = true;
    } else {
      errors << "qmxzorva-kb check: cannot read the argument " << args[i] << "\n" << kUsage << "\n";
      return false;
    }
  }
  return true;
}

// The data file to read: the file named, or the data file of the directory.
std::string dataFileOf(const std::string& path) {
  std::error_code error;
  if (!path.empty() && fs::is_regular_file(path, error)) return path;
  return locateDataFile(dataFilePathFor(path), "");
}

constexpr int kReplaySeeds = 3;

// Replays the lines under seeds 1 to kReplaySeeds and reports what Zorva's
// replies took up of the patient's words. The program finds its data file by
// name in a folder, so a file under another name cannot be replayed.
void writeReplayFigures(const std::string& file, const std::vector<std::string>& lines, std::ostream& out) {
  const fs::path folder = fs::absolute(file).parent_path();
  std::error_code error;
  bool found = false;
  try {
    found = fs::equivalent(dataFileOf(folder.string()), file, error);
  } catch (const RuntimeError&) {
  }
  if (!found) {
    out << "replay: not run, " << file << " is not the data file the program would find in its folder\n";
    return;
  }
  EchoFigures sum;
  for (int seed = 1; seed <= kReplaySeeds; ++seed) {
    ReplayOptions options;
    options.dataDirectory = folder.string();
    options.seed = static_cast<std::uint64_t>(seed);
    const EchoFigures figures = replayEchoFigures(options, lines);
    sum.replies += figures.replies;
    sum.echoing += figures.echoing;
    sum.withKey += figures.withKey;
    sum.longestRunWithout = std::max(sum.longestRunWithout, figures.longestRunWithout);
  }
  writeReplayReport(sum, kReplaySeeds, out);
}

}  // namespace

int checkCommand(const std::vector<std::string>& args, const SystemInfo& system, std::ostream& out,
                 std::ostream& errors) {
  CheckOptions options;
  if (!readOptions(args, options, errors)) return 2;

  std::string file;
  DataFileBytes data;
  try {
    file = dataFileOf(options.dataPath);
    // The program's own size rule, as an error here: a data file larger than
    // the memory left is not read at all.
    const std::int64_t size = dataFileSize(file);
    if (size > system.largestFreeBlock()) {
      errors << "qmxzorva-kb check: " << file << " is too large: " << size << " bytes, and the largest free block of"
             << " memory is " << system.largestFreeBlock() << " bytes\n";
      return 1;
    }
    data = readDataFile(file);
  } catch (const RuntimeError& failure) {
    errors << "qmxzorva-kb check: no data file to read in "
           << (options.dataPath.empty() ? std::string("the current directory") : options.dataPath) << " ("
           << failure.line() << ")\n";
    return 1;
  } catch (const std::bad_alloc&) {
    errors << "qmxzorva-kb check: memory ran out while reading " << file << "\n";
    return 1;
  }
  if (data.readError != 0) {
    errors << "qmxzorva-kb check: " << file << " could not be read to its end (error " << data.readError << ")\n";
    return 1;
  }

  KbCheck check;
  try {
    check = checkKnowledgeBase(data.bytes);
  } catch (const std::bad_alloc&) {
    errors << "qmxzorva-kb check: memory ran out while checking " << file << "\n";
    return 1;
  }
  writeCheckReport(check, file, out);

  if (options.withLines) {
    std::ifstream in(options.linesPath, std::ios::binary);
    if (!in) {
      errors << "qmxzorva-kb check: cannot open the patient lines " << options.linesPath << "\n";
      return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    writeCoverageReport(check, coverLines(check, lines), out);
    if (!check.hasErrors()) writeReplayFigures(file, lines, out);
  }
  bool sensesErrors = false;
  if (options.withSenses) {
    std::ifstream in(options.sensesPath, std::ios::binary);
    if (!in) {
      errors << "qmxzorva-kb check: cannot open the senses file " << options.sensesPath << "\n";
      return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const KbSenses senses = checkSenses(check, text);
    writeSensesReport(check, senses, options.sensesPath, out);
    sensesErrors = !senses.errors.empty();
  }
  return check.hasErrors() || sensesErrors ? 1 : 0;
}

}  // namespace zorva
