/*
 * Loops over patients until set-up gives false or the turn loop gives End, both with exit code 0,
 * and hands the splash and that loop to start-up as the steps to follow.
 */
#include "session/program.h"

#include "session/patient_session.h"
#include "session/splash.h"
#include "session/start_up.h"
#include "session/turn_loop.h"

namespace zorva {

int runConversations(const KnowledgeBase& kb, SessionState& state, Outside& outside) {
  for (;;) {
    if (!startPatientSession(state, outside)) return 0;
    if (runTurnLoop(kb, state, outside) == Outcome::End) return 0;
  }
}

int runProgram(const std::vector<std::string>& args, KnowledgeBase& kb, SessionState& state, Outside& outside) {
  const StartUpNext next{showSplash, runConversations};
  return runStartUp(args, kb, state, outside, next);
}

}  // namespace zorva
