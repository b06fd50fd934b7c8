#include "author/speech_trace.h"

#include <algorithm>
#include <array>

#include "records/log_lines.h"
#include "session/session_state.h"

namespace zorva {

namespace {

struct SourceName {
  SpeechSource source;
  std::string_view name;
};

// What the author's tool calls each source but the reply, which it describes.
constexpr std::array<SourceName, 15> kSourceNames = {{
    {SpeechSource::Other, "other"},
    {SpeechSource::Patient, "patient"},
    {SpeechSource::NamePrompt, "name prompt"},
    {SpeechSource::Greeting, "greeting"},
    {SpeechSource::LongTalk, "long-talk"},
    {SpeechSource::Topic, "topic"},
    {SpeechSource::Warning, "warning"},
    {SpeechSource::ScreenBlank, "screen blank"},
    {SpeechSource::ScreenRepeat, "screen repeat"},
    {SpeechSource::ScreenBadEnglish, "screen bad-english"},
    {SpeechSource::ScreenTooShort, "screen too-short"},
    {SpeechSource::ScreenTooLong, "screen too-long"},
    {SpeechSource::QuitQuestion, "quit-question"},
    {SpeechSource::Goodbye, "goodbye"},
    {SpeechSource::Farewell, "farewell"},
}};

std::string quoted(const ShortText& text) { return "\"" + text.str() + "\""; }
std::string describeReply(const ReplySource& source) {
  const std::string where = "group " + std::to_string(source.group) + " reply " + std::to_string(source.replyNumber);
  switch (source.kind) {
    case ReplySource::Kind::Key: return "key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::Fallback: return "fallback " + where;
    case ReplySource::Kind::Memory: return "memory key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::Previous: return "previous key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::Care: return "care key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::FollowUp: return "care follow-up key " + quoted(source.keyText) + " " + where;
    case ReplySource::Kind::FollowUpGroup: return "care follow-up " + where;
  }
  return "other";
}

}  // namespace

bool isZorvaLogLine(std::string_view line, const SessionState& state) {
  return line.starts_with(zorvaLabel(state.patientName));
}

std::string speechSourceOf(const SessionState& state) {
  if (state.logging == SpeechSource::Reply) return describeReply(state.replySource);
  const auto entry = std::find_if(kSourceNames.begin(), kSourceNames.end(),
                                  [&state](const SourceName& n) { return n.source == state.logging; });
  return std::string(entry != kSourceNames.end() ? entry->name : "other");
}

void traceSpeech(SessionState& state, std::function<void(std::string_view line)> onLine,
                 std::function<void(std::string_view line, const std::string& source)> onZorva) {
  state.log.file.setObserver([&state, onLine = std::move(onLine), onZorva = std::move(onZorva)](std::string_view line) {
    if (onLine) onLine(line);
    // The patient's own line, even when a patient named Zorva gives it her
    // label, is not one of hers.
    if (state.logging != SpeechSource::Patient && isZorvaLogLine(line, state) && onZorva)
      onZorva(line, speechSourceOf(state));
    state.logging = SpeechSource::Other;
  });
}

}  // namespace zorva
