#pragma once

#include <span>

#include "remarks/remark_entry.h"

namespace zorva {

// Zorva's own remark families, each a fixed list in its fixed order (entry
// k + 1 for draw k). Every entry is in capitals and begins with a space, the
// mark by which say logs a line; the name prompts begin with "~ " instead, so
// that they are shown without the "~" and never logged. [name] is the
// patient's first name in capitals, [word] a calendar word.

// Screening the patient's lines.
std::span<const RemarkEntry> blankRemarkPhrases();       // 51; entry 6 has no phrase
std::span<const RemarkEntry> repeatRemarkPhrases();      // 42
std::span<const RemarkEntry> tooShortRemarkPhrases();    // 47
std::span<const RemarkEntry> tooLongRemarkPhrases();     // 24
std::span<const RemarkEntry> badEnglishRemarkPhrases();  // 45
std::span<const RemarkEntry> longTalkRemarkPhrases();    // 16
std::span<const RemarkEntry> mannersWarningPhrases();    // 26

// Opening a conversation.
std::span<const RemarkEntry> namePromptPhrases();  // 34
std::span<const RemarkEntry> greetingPhrases();    // 54

// Closing a conversation.
std::span<const RemarkEntry> quitQuestionPhrases();     // 38
std::span<const RemarkEntry> goodbyePhrases();          // 43
std::span<const RemarkEntry> mannersFarewellPhrases();  // 22

}  // namespace zorva
