/*
 * Checks a data file for the author and turns the result into an exit code. checkCommand reads the
 * arguments, finds and reads the file, checks it and writes the report; only then do the optional
 * stages for patient lines and for senses run, both on the same KbCheck. The stages run in a fixed
 * order and a file that cannot be read ends the command there, so what was written to `out` before
 * it stands.
 */
#include "author/kb_check_command.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <ostream>

#include "author/kb_check.h"
#include "author/kb_line_coverage.h"
#include "author/kb_senses.h"
#include "author/replay.h"
#include "common/file_paths.h"
#include "common/files.h"
#include "common/runtime_error.h"
#include "common/system_info.h"
#include "knowledge/data_file.h"

namespace zorva {

namespace {

constexpr const char* kUsage = "usage: qmxzorva-kb check [DIR | FILE] [--lines FILE] [--senses FILE]";

// The flags are kept apart from the paths so that an option given with an empty path still counts
// as given, and then fails when the file is read.
struct CheckOptions {
  std::string dataPath;  // a file or a directory; empty for the current directory
  std::string linesPath;
  bool withLines = false;
  std::string sensesPath;
  bool withSenses = false;
};

// Reads from left to right. An option given twice keeps its last value, while a second data path
// is refused because havePath is already set.
bool readOptions(const std::vector<std::string>& args, CheckOptions& options, std::ostream& errors) {
  bool havePath = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An option without a value after it fails this test and the path test below, since it starts
    // with "--", and so ends as a complaint. The value itself is taken unseen, even if it starts
    // with "--".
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
std::string dataFileOf(Files& files, const std::string& path, const std::string& here) {
  // Whatever is not a plain file, an empty or missing path included, is treated as a folder. The
  // search may then throw RuntimeError, which both callers catch.
  if (!path.empty() && files.status(path, Links::Follow).kind == FileKind::Plain) return path;
  return locateDataFile(files, dataFilePathFor(path), "", here);
}

// The lines of a text file, without their line ends; nothing when it
// cannot be read.
std::optional<std::vector<std::string>> readLines(Files& files, const std::string& path) {
  const FileRead read = files.read(path, std::numeric_limits<std::size_t>::max());
  // A read that breaks off half-way counts as a failure too, so no figures are made from part of
  // the lines.
  if (read.openError != 0 || read.readError != 0) return std::nullopt;
  std::vector<std::string> lines;
  // A line end at the very end of the file adds no empty line, but one in the middle does:
  // "A\n\nB\n" gives "A", "" and "B".
  for (std::size_t start = 0; start < read.bytes.size();) {
    std::size_t end = read.bytes.find('\n', start);
    if (end == std::string::npos) end = read.bytes.size();
    std::string line = read.bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

constexpr int kReplaySeeds = 3;

// Replays the lines under seeds 1 to kReplaySeeds and reports what Zorva's
// replies took up of the patient's words. The program finds its data file by
// name in a folder, so a file under another name cannot be replayed.
void writeReplayFigures(Files& files, const std::string& file, const std::string& here,
                        const std::vector<std::string>& lines, std::ostream& out) {
  // Both sides of the comparison below are full, normalised paths, so a file named relative to the
  // current directory still matches what the search finds.
  const std::string full = normalPath(isAbsolutePath(file) ? file : joinPath(here, file));
  const std::string folder = folderOf(full);
  bool found = false;
  try {
    // Runs the program's own search on the folder alone. When it throws, found stays false and the
    // replay is skipped with the same message as for a file under another name.
    found = normalPath(dataFileOf(files, folder, here)) == full;
  } catch (const RuntimeError&) {
  }
  if (!found) {
    out << "replay: not run, " << file << " is not the data file the program would find in its folder\n";
    return;
  }
  EchoFigures sum;
  for (int seed = 1; seed <= kReplaySeeds; ++seed) {
    ReplayOptions options;
    options.dataDirectory = folder;
    options.seed = static_cast<std::uint64_t>(seed);
    const EchoFigures figures = replayEchoFigures(options, files, lines);
    sum.replies += figures.replies;
    sum.echoing += figures.echoing;
    sum.withKey += figures.withKey;
    // The longest run is a maximum, not a sum, because each seed is a talk of its own: runs of 4,
    // 2 and 5 give 5.
    sum.longestRunWithout = std::max(sum.longestRunWithout, figures.longestRunWithout);
  }
  writeReplayReport(sum, kReplaySeeds, out);
}

}  // namespace

int checkCommand(const std::vector<std::string>& args, const SystemInfo& system, Files& files, std::ostream& out,
                 std::ostream& errors) {
  const std::string here = system.currentDirectory();
  CheckOptions options;
  // Arguments are settled before a file is touched, and 2 is kept for them alone.
  if (!readOptions(args, options, errors)) return 2;

  std::string file;
  DataFileBytes data;
  try {
    file = dataFileOf(files, options.dataPath, here);
    // The program's own size rule, as an error here: a data file larger than
    // the memory left is not read at all.
    const std::int64_t size = dataFileSize(files, file, here);
    if (size > system.largestFreeBlock()) {
      errors << "qmxzorva-kb check: " << file << " is too large: " << size << " bytes, and the largest free block of"
             << " memory is " << system.largestFreeBlock() << " bytes\n";
      return 1;
    }
    data = readDataFile(files, file, here);
  } catch (const RuntimeError& failure) {
    // Reached from the search, the size query or the read, so `file` may still be empty here and
    // the message names the path from the arguments instead.
    errors << "qmxzorva-kb check: no data file to read in "
           << (options.dataPath.empty() ? std::string("the current directory") : options.dataPath) << " ("
           << failure.line() << ")\n";
    return 1;
  } catch (const std::bad_alloc&) {
    errors << "qmxzorva-kb check: memory ran out while reading " << file << "\n";
    return 1;
  }
  // The bytes read before the error are not checked, since a cut data file would give findings
  // about records that are merely absent.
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
    const std::optional<std::vector<std::string>> lines = readLines(files, options.linesPath);
    if (!lines) {
      errors << "qmxzorva-kb check: cannot open the patient lines " << options.linesPath << "\n";
      return 1;
    }
    writeCoverageReport(check, coverLines(check, *lines), out);
    // The coverage needs just the key search, but the replay runs the whole program, and
    // replayEchoFigures drops its exit code and messages. A data file the program refuses would
    // give figures with no word of why.
    if (!check.hasErrors()) writeReplayFigures(files, file, here, *lines, out);
  }
  bool sensesErrors = false;
  if (options.withSenses) {
    const FileRead read = files.read(options.sensesPath, std::numeric_limits<std::size_t>::max());
    if (read.openError != 0 || read.readError != 0) {
      errors << "qmxzorva-kb check: cannot open the senses file " << options.sensesPath << "\n";
      return 1;
    }
    const KbSenses senses = checkSenses(check, read.bytes);
    writeSensesReport(check, senses, options.sensesPath, out);
    // Missed cases are reported but do not change the exit code; only unreadable cases count as
    // errors.
    sensesErrors = !senses.errors.empty();
  }
  return check.hasErrors() || sensesErrors ? 1 : 0;
}

}  // namespace zorva
