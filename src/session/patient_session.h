#pragma once

#include <string_view>

namespace zorva {

struct Outside;
struct SessionState;

// Opens a conversation: empties the topic memory, opens the next log, asks
// the patient's first name until a plausible one comes, logs it, greets and
// draws the two rules around the conversation window (rows windowTop to 23).
// False when the program is to end instead: the exit word at the name prompt
// (the log then holds its header lines only) or a damaged history index.
// Entered with the whole screen as the window, the cursor at its top left.
[[nodiscard]] bool startPatientSession(SessionState& state, Outside& outside);

// Draws a name prompt, then clears the current window and sets the text
// colour to white, and stores the prompt in state.namePrompt without showing
// it.
void chooseNamePrompt(SessionState& state, Outside& outside);

// Opens the next log (startConversationLog); when none can be opened, says
// why from the cursor, waits for a key and gives false: the program is to end.
[[nodiscard]] bool openConversationLog(SessionState& state, Outside& outside);

// Whether a name line (as typed, any case) is accepted as a first name:
// letters only, 3 to 12 of them, at least one vowel and one consonant, and at
// most five letters for each vowel.
bool isPlausibleName(const std::string_view nameLine);

}  // namespace zorva
