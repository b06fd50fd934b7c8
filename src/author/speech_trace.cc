/*
 * Puts into words where each logged line of Zorva's came from. traceSpeech() hangs an observer on
 * the log file; for a line of hers it asks speechSourceOf(), which reads state.logging and, for a
 * reply, state.replySource as well. Both must therefore be set before the line is logged, and they
 * describe that line only while the observer runs.
 */
#include "author/speech_trace.h"

#include "session/session_state.h"

namespace zorva {

namespace {

// What the author's tool calls each source but the reply, which it describes.
std::string_view nameOf(SpeechSource source) {
  // With no default, a compiler that checks switches over enums can point out a source added later
  // without a name here.
  switch (source) {
    case SpeechSource::Other: break;
    case SpeechSource::Patient: return "patient";
    case SpeechSource::NamePrompt: return "name prompt";
    case SpeechSource::Greeting: return "greeting";
    case SpeechSource::Reply: return "reply";
    case SpeechSource::LongTalk: return "long-talk";
    case SpeechSource::Topic: return "topic";
    case SpeechSource::Warning: return "warning";
    case SpeechSource::ScreenBlank: return "screen blank";
    case SpeechSource::ScreenRepeat: return "screen repeat";
    case SpeechSource::ScreenBadEnglish: return "screen bad-english";
    case SpeechSource::ScreenTooShort: return "screen too-short";
    case SpeechSource::ScreenTooLong: return "screen too-long";
    case SpeechSource::QuitQuestion: return "quit-question";
    case SpeechSource::Goodbye: return "goodbye";
    case SpeechSource::Farewell: return "farewell";
  }
  return "other";
}

std::string quoted(const ShortText& text) { return "\"" + text.str() + "\""; }

// A Key source with the text MOTHER, group 12, reply 3 and echoesLine set gives: key "MOTHER"
// group 12 reply 3, echo. When echoesLine and echoes are both set, echoesLine decides the ending.
// The two kinds that show no key text are Fallback and FollowUpGroup.
std::string describeReply(const ReplySource& source) {
  // The echo is named, so that an author can read every one of them.
  const std::string where = "group " + std::to_string(source.group) + " reply " + std::to_string(source.replyNumber) +
                            (source.echoesLine ? ", echo" : source.echoes ? ", fallback echo" : "");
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

// The label is the one in state at the time of the call, so a line should be tested before the
// label changes. An empty label is the start of every line and would make each one hers.
bool isZorvaLogLine(std::string_view line, const SessionState& state) { return line.starts_with(state.log.zorvaLabel); }

std::string speechSourceOf(const SessionState& state) {
  if (state.logging == SpeechSource::Reply) return describeReply(state.replySource);
  return std::string(nameOf(state.logging));
}

void traceSpeech(SessionState& state, std::function<void(std::string_view line)> onLine,
                 std::function<void(std::string_view line, const std::string& source)> onZorva) {
  // The observer keeps a reference to state, which must outlive it, but owns both callbacks.
  // Either of them may be empty and is then passed over.
  state.log.file.setObserver([&state, onLine = std::move(onLine), onZorva = std::move(onZorva)](std::string_view line) {
    if (onLine) onLine(line);
    // The patient's own line, even when a patient named Zorva gives it her
    // label, is not one of hers.
    if (state.logging != SpeechSource::Patient && isZorvaLogLine(line, state) && onZorva)
      onZorva(line, speechSourceOf(state));
    // Comes last because speechSourceOf() still needs the value. It is done for the patient's
    // lines too, or an unnamed line after one would pass for the patient's and not reach onZorva.
    state.logging = SpeechSource::Other;
  });
}

}  // namespace zorva
