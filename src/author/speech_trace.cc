#include "author/speech_trace.h"

#include "session/session_state.h"

namespace zorva {

namespace {

std::string quoted(const ShortText& text) { return "\"" + text.str() + "\""; }

std::string describeReply(const ReplySource& source) {
  const std::string where = "group " + std::to_string(source.group) + " reply " + std::to_string(source.replyNumber);
  switch (source.kind) {
    case ReplySource::Kind::Key: return "key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::Fallback: return "fallback " + where;
    case ReplySource::Kind::Memory: return "memory key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::Previous: return "previous key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::Tender: return "tender key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::Care: return "care key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::FollowUp: return "care follow-up key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::FollowUpGroup: return "care follow-up " + where;
  }
  return "other";
}

}  // namespace

bool isZorvaLogLine(std::string_view line, const SessionState& state) {
  const int pad = state.patientName.length() > 5 ? state.patientName.length() - 5 : 0;
  const std::string label = "Zorva" + std::string(pad, ' ') + ": ";
  return line.substr(0, label.size()) == label;
}

std::string speechSourceOf(const SessionState& state) {
  if (state.speechSource == "reply") return describeReply(state.replySource);
  return state.speechSource.empty() ? "other" : state.speechSource;
}

void traceSpeech(SessionState& state, std::function<void(std::string_view line)> onLine,
                 std::function<void(std::string_view line, const std::string& source)> onZorva) {
  state.log.file.setObserver([&state, onLine = std::move(onLine), onZorva = std::move(onZorva)](std::string_view line) {
    if (onLine) onLine(line);
    // The patient's own line, even when a patient named Zorva gives it her label.
    if (state.speechSource == kPatientLineSource) {
      state.speechSource.clear();
      return;
    }
    if (!isZorvaLogLine(line, state)) return;
    if (onZorva) onZorva(line, speechSourceOf(state));
    state.speechSource.clear();
  });
}

}  // namespace zorva
