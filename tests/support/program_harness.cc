/*
 * Runs the program in a temporary folder and reads back the files it leaves under HISTORY. The
 * random source and the console share one clock, and the console's idle hook lets the scripted
 * patient act. A test that wants its own records calls writeDataFile before run, because run
 * passes on whatever data folder is set at that moment.
 */
#include "support/program_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "session/program.h"

namespace zorva {

namespace fs = std::filesystem;

ProgramHarness::ProgramHarness(DateTime date, std::uint64_t seed)
    : clock(date), random(clock, seed), console(clock), outside{console, clock, random, system, files}, patient(state) {
  std::random_device device;
  // create_directory gives false when the name is already there, so another number is drawn until
  // the folder is new.
  do {
    folder_ = (fs::temp_directory_path() / ("zorva-test-" + std::to_string(device()))).string();
  } while (!fs::create_directory(folder_));
  system.directory = folder_;
  state.currentDirectory = folder_;
  dataFolder_ = std::string(ZORVA_SOURCE_DIR) + "/data";
  console.setIdle([this](ScriptedConsole& c) { patient.act(c); });
}

ProgramHarness::~ProgramHarness() {
  // The error code keeps remove_all from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void ProgramHarness::writeDataFile(const std::vector<std::string>& records) {
  dataFolder_ = folder_ + "/data";
  fs::create_directories(dataFolder_);
  std::ofstream file(dataFolder_ + "/ZORVA.DAT", std::ios::binary);
  for (const auto& record : records) file << record << "\r\n";
}

int ProgramHarness::run(std::vector<std::string> extraArgs) {
  std::vector<std::string> args{dataFolder_};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  return runProgram(args, kb, state, outside);
}

std::string ProgramHarness::log(int number) const {
  char name[16];
  // Number 1 gives LOG00001.LOG. A file that cannot be opened adds no bytes, so the result is
  // empty.
  std::snprintf(name, sizeof name, "LOG%05d.LOG", number);
  std::ifstream file(folder_ + "/HISTORY/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> ProgramHarness::logLines(int number) const {
  std::vector<std::string> lines;
  std::string text = log(number);
  // Each pass cuts one line off the front; what is left over had no CR LF and fails the test.
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2))
    lines.push_back(text.substr(0, at));
  if (!text.empty()) ADD_FAILURE() << "log " << number << " ends without CR LF: " << text;
  return lines;
}

std::string ProgramHarness::indexFile() const {
  std::ifstream file(folder_ + "/HISTORY/ZORVHST.DAT", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace zorva
