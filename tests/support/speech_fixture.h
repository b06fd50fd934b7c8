#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/fixed_system_info.h"
#include "common/outside.h"
#include "common/stepping_clock.h"
#include "console/scripted_console.h"
#include "platform/posix_files.h"
#include "records/log_lines.h"
#include "session/session_state.h"
#include "support/recording_console.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace zorva {

// The fakes behind Zorva's voice and the patient's editor: a scripted
// console seen through a recording one, scripted draws, a fixed machine, a
// fresh temporary folder as the current directory, and a session state for a
// patient of the given name.
class SpeechFixture : public testing::Test {
 protected:
  SpeechFixture() {
    state.currentDirectory = folder.path();
    system.directory = folder.path();
    setPatient("DAN");
  }

  // patientName in capitals, patientNameShown with a capital initial.
  void setPatient(const std::string& name) {
    state.patientName = name;
    std::string shown = name;
    for (std::size_t i = 1; i < shown.size(); ++i)
      if (shown[i] >= 'A' && shown[i] <= 'Z') shown[i] = static_cast<char>(shown[i] - 'A' + 'a');
    state.patientNameShown = shown;
    labelLog(state.log, state.patientName, state.patientNameShown);
  }

  // Opens a plain log in the folder; logText() reads it back.
  void openLog() { ASSERT_TRUE(state.log.file.createNew(files, folder.file("test.log"))); }
  std::string logText() const { return folder.read("test.log"); }

  TempFolder folder;
  SteppingClock clock{DateTime{2000, 6, 5, 0, 9, 7, 3}};
  ScriptedConsole screen{clock};
  RecordingConsole console{screen};
  ScriptedRandom random;
  FixedSystemInfo system;
  PosixFiles files;
  Outside outside{console, clock, random, system, files};
  SessionState state;
};

}  // namespace zorva
