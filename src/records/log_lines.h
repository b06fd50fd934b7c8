#pragma once

#include <string>
#include <string_view>

#include "common/clock.h"
#include "records/log_file.h"

namespace zorva {

class ShortText;

// The lines of a conversation log. Each write goes to log.file (nothing
// when no log is open) and throws RuntimeError when it fails.
//
// The labels of Zorva's and the patient's lines are padded to
// max(5, length of patientName) characters, so that the colons of both
// speakers stand in the same column.

// "Zorva", one space for every letter of patientName beyond the fifth, ": ".
std::string zorvaLabel(const ShortText& patientName);
// patientNameShown padded with spaces to at least five characters, then ": "
// (Dan gives "Dan  : ", Anna "Anna : ", David "David: ").
std::string patientLabel(const ShortText& patientName, const ShortText& patientNameShown);
// Both labels of log for the patient's names as they stand.
void labelLog(ConversationLog& log, const ShortText& patientName, const ShortText& patientNameShown);

// Zorva's line: her label, then what she said without its leading mark.
void logZorvaLine(ConversationLog& log, std::string_view spoken);
// The patient's line: the patient's label, then the line exactly as typed.
void logPatientLine(ConversationLog& log, std::string_view typed);

// An empty line, "Patient: " with patientName and a full stop, an empty line.
void logPatientRecord(ConversationLog& log, const ShortText& patientName);

enum class Decision { Quit, NewPatient, Continue };
// patientNameShown followed by " decided to quit." and its sisters.
void logDecision(ConversationLog& log, const ShortText& patientNameShown, Decision decision);
// "Zorva ended the conversation."
void logMannersEnding(ConversationLog& log);

// "QMX-Zorva V3.86 log file #12."
std::string logTitleLine(int logNumber);
// "Starting time: 5-Jun-2000, 9:07:03.": the date from one reading, the time
// from another.
std::string logStartTimeLine(const DateTime& date, const DateTime& time);
// "Conversation ended at: 9:31:40."
std::string logEndingLine(const DateTime& time);

}  // namespace zorva
