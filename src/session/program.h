#pragma once

#include <string>
#include <vector>

namespace zorva {

struct KnowledgeBase;
struct Outside;
struct SessionState;

// Conversation after conversation, each with a new patient, until the
// program is to end; gives the exit code (0).
[[nodiscard]] int runConversations(const KnowledgeBase& kb, SessionState& state, Outside& outside);

// The whole program, from the command line to the last goodbye: start-up,
// the splash and the conversations. Gives the exit code; RuntimeError and
// SignalStop pass through to the caller.
[[nodiscard]] int runProgram(const std::vector<std::string>& args, KnowledgeBase& kb, SessionState& state,
                             Outside& outside);

}  // namespace zorva
