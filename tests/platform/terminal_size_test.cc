#include "platform/terminal_size.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

TEST(TerminalSizeTest, TheRefusalNamesBothSizesInOneRow) {
  // 80x24 is the usual size to be refused; wider ones are too short.
  for (const TerminalSize size : {TerminalSize{80, 24}, TerminalSize{79, 25}, TerminalSize{999, 999},
                                  TerminalSize{1, 1}}) {
    const std::string line = tooSmallRefusal(size);
    const std::string now = std::to_string(size.columns) + "x" + std::to_string(size.rows);
    EXPECT_NE(line.find("80x25"), std::string::npos) << line;
    EXPECT_NE(line.find(now), std::string::npos) << line;
    EXPECT_LT(line.size(), 80u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace zorva
