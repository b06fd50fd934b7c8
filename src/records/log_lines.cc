/*
 * Builds the text of the conversation log's lines. Spoken lines, the patient record and the
 * endings are written at once through the LogFile inside ConversationLog, while the title,
 * starting time and ending time are only returned as strings for the caller. The two labels are
 * worked out by labelLog and kept in the log, and logZorvaLine and logPatientLine then put them in
 * front of what was said. So labelLog has to run again after a name changes, or the old labels
 * stay in use.
 */
#include "records/log_lines.h"

#include <algorithm>
#include <array>
#include "common/digits.h"
#include "common/short_text.h"
#include "common/version.h"

namespace zorva {

namespace {

constexpr int kLabelWidth = 5;

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct DecisionText {
  Decision decision;
  std::string_view text;
};

// Needs a row for each Decision value: logDecision uses the row it finds without a test for the
// end of the table.
constexpr std::array<DecisionText, 3> kDecisionTexts = {{
    {Decision::Quit, " decided to quit."},
    {Decision::NewPatient, " decided to restart QMX-Zorva with a new patient."},
    {Decision::Continue, " decided to continue with the conversation."},
}};

// Both labels take their width from patientName, not from the form shown, so the two colons line
// up: a name of 8 letters gives 8, one of 3 gives 5.
int labelWidth(const ShortText& patientName) { return std::max(kLabelWidth, patientName.length()); }

// Only widens: a label as long as width or longer comes back whole.
std::string padded(std::string_view label, int width) {
  std::string text(label);
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

// "9:07:03": the hour without a leading zero.
std::string clockTime(const DateTime& time) {
  return zeroPadded(time.hour, 1) + ":" + zeroPadded(time.minute, 2) + ":" + zeroPadded(time.second, 2);
}

}  // namespace

std::string zorvaLabel(const ShortText& patientName) { return padded("Zorva", labelWidth(patientName)) + ": "; }

std::string patientLabel(const ShortText& patientName, const ShortText& patientNameShown) {
  return padded(patientNameShown.view(), labelWidth(patientName)) + ": ";
}

void labelLog(ConversationLog& log, const ShortText& patientName, const ShortText& patientNameShown) {
  log.zorvaLabel = zorvaLabel(patientName);
  log.patientLabel = patientLabel(patientName, patientNameShown);
}

void logZorvaLine(ConversationLog& log, std::string_view spoken) {
  log.file.writeLine(std::string(log.zorvaLabel).append(spoken));
}

void logPatientLine(ConversationLog& log, std::string_view typed) {
  log.file.writeLine(std::string(log.patientLabel).append(typed));
}

void logPatientRecord(ConversationLog& log, const ShortText& patientName) {
  log.file.writeLine("");
  log.file.writeLine("Patient: " + patientName.str() + ".");
  log.file.writeLine("");
}

void logDecision(ConversationLog& log, const ShortText& patientNameShown, Decision decision) {
  auto entry = std::find_if(kDecisionTexts.begin(), kDecisionTexts.end(),
                            [decision](const DecisionText& d) { return d.decision == decision; });
  log.file.writeLine(std::string(patientNameShown.view()).append(entry->text));
}

void logMannersEnding(ConversationLog& log) { log.file.writeLine("Zorva ended the conversation."); }

std::string logTitleLine(int logNumber) {
  return "QMX-Zorva V" + std::string(kVersionText) + " log file #" + std::to_string(logNumber) + ".";
}

std::string logStartTimeLine(const DateTime& date, const DateTime& time) {
  std::string_view month = date.month >= 1 && date.month <= 12 ? kMonthAbbreviations[date.month - 1] : "???";
  return "Starting time: " + std::to_string(date.day) + "-" + std::string(month) + "-" +
         std::to_string(date.year) + ", " + clockTime(time) + ".";
}

std::string logEndingLine(const DateTime& time) { return "Conversation ended at: " + clockTime(time) + "."; }

}  // namespace zorva
