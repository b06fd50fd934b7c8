#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zorva {

struct SessionState;

// Whether a log line is one of Zorva's: it starts with the label the log
// writes her lines under (state.log.zorvaLabel, padded to the patient's name).
bool isZorvaLogLine(std::string_view line, const SessionState& state);

// Where the line Zorva is speaking comes from, in the author's tool's words:
// `key "TEXT" group G reply R`, `fallback group G reply R`,
// `memory key ...`, `previous key ...`, or the kind the conversation code
// named ("screen blank", "greeting", ...), "other" when it named none. The
// source is that of the line being logged (state.logging).
std::string speechSourceOf(const SessionState& state);

// Watches state.log.file: every line goes to onLine, and each of Zorva's lines
// also to onZorva with its source; after each line the source is Other again,
// so that a line nobody named reads as "other". A line logged with the source
// Patient is the patient's.
void traceSpeech(SessionState& state, std::function<void(std::string_view line)> onLine,
                 std::function<void(std::string_view line, const std::string& source)> onZorva);

}  // namespace zorva
