/*
 * Checks resizeRequestCanWork against a table of terminal types: the xterm types are accepted, but
 * xterm-256color is turned down once it is multiplexed, and screen, tmux, linux and dumb are
 * turned down even when not.
 */
#include "platform/terminal_type.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

TEST(TerminalTypeTest, TheResizeRequestIsSentOnlyWhereItCanWork) {
  const struct {
    const char* type;
    bool multiplexed;
    bool canWork;
  } cases[] = {
      {"xterm", false, true},         {"xterm-256color", false, true}, {"xterm-256color", true, false},
      {"screen-256color", false, false}, {"tmux-256color", false, false}, {"linux", false, false},
      {"dumb", false, false},         {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resizeRequestCanWork(c.type, c.multiplexed), c.canWork) << c.type << " " << c.multiplexed;
  }
}

}  // namespace
}  // namespace zorva
