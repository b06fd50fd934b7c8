#include "records/log_lines.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/version.h"
#include "session/session_state.h"

namespace zorva {

namespace {

constexpr int kLabelWidth = 5;

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct DecisionText {
  Decision decision;
  std::string_view text;
};

constexpr std::array<DecisionText, 3> kDecisionTexts = {{
    {Decision::Quit, " decided to quit."},
    {Decision::NewPatient, " decided to restart QMX-Zorva with a new patient."},
    {Decision::Continue, " decided to continue with the conversation."},
}};

int labelWidth(const SessionState& state) { return std::max(kLabelWidth, state.patientName.length()); }

std::string padded(std::string_view label, int width) {
  std::string text(label);
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

// "9:07:03": the hour without a leading zero.
std::string clockTime(const DateTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", time.hour, time.minute, time.second);
  return text;
}

}  // namespace

std::string zorvaLabel(const SessionState& state) { return padded("Zorva", labelWidth(state)) + ": "; }

std::string patientLabel(const SessionState& state) {
  return padded(state.patientNameShown.view(), labelWidth(state)) + ": ";
}

void logZorvaLine(SessionState& state, std::string_view spoken) {
  state.logFile.writeLine(zorvaLabel(state).append(spoken));
}

void logPatientLine(SessionState& state, std::string_view typed) {
  state.logFile.writeLine(patientLabel(state).append(typed));
}

void logPatientRecord(SessionState& state) {
  state.logFile.writeLine("");
  state.logFile.writeLine("Patient: " + state.patientName.str() + ".");
  state.logFile.writeLine("");
}

void logDecision(SessionState& state, Decision decision) {
  auto entry = std::find_if(kDecisionTexts.begin(), kDecisionTexts.end(),
                            [decision](const DecisionText& d) { return d.decision == decision; });
  state.logFile.writeLine(std::string(state.patientNameShown.view()).append(entry->text));
}

void logMannersEnding(SessionState& state) { state.logFile.writeLine("Zorva ended the conversation."); }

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
