#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "author/scripted_patient.h"
#include "common/clock.h"
#include "common/fixed_system_info.h"
#include "common/outside.h"
#include "common/random.h"
#include "common/stepping_clock.h"
#include "console/scripted_console.h"
#include "knowledge/knowledge_base.h"
#include "platform/posix_files.h"
#include "session/session_state.h"

namespace zorva {

// The whole program on fakes in a fresh temporary folder: a scripted
// console answered by a ScriptedPatient, virtual time from a fixed date, a
// random source with a fixed seed. The folder goes when the harness does.
//
//   ProgramHarness program;
//   program.patient.lines = {"i am sad", "bye"};
//   program.patient.menuKeys = {'Q'};
//   EXPECT_EQ(program.run(), 0);
//   ... program.log(1)
class ProgramHarness {
 public:
  explicit ProgramHarness(DateTime date = DateTime{2000, 6, 5, 1, 9, 0, 0, 0}, std::uint64_t seed = 1);
  ~ProgramHarness();
  ProgramHarness(const ProgramHarness&) = delete;
  ProgramHarness& operator=(const ProgramHarness&) = delete;

  // Writes records (one per line) as ZORVA.DAT in the folder, CR LF ended;
  // run() then loads it instead of the shipped knowledge base.
  void writeDataFile(const std::vector<std::string>& records);
  // Runs the program with these arguments after the data folder (given
  // first); gives its exit code.
  int run(std::vector<std::string> extraArgs = {"-n"});

  // The log of that number (its bytes), or "" when there is none.
  std::string log(int number) const;
  // The log's lines without their CR LF.
  std::vector<std::string> logLines(int number) const;
  std::string indexFile() const;
  const std::string& folder() const { return folder_; }

  SteppingClock clock;
  ClockSeededRandom random;
  ScriptedConsole console;
  FixedSystemInfo system;
  PosixFiles files;
  SessionState state;
  KnowledgeBase kb;
  Outside outside;
  ScriptedPatient patient;

 private:
  std::string folder_;
  std::string dataFolder_;
};

}  // namespace zorva
