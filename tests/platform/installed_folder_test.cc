/*
 * Checks how data folders are located: beside the running program, in a configured fallback, or by
 * the XDG rules. The tested functions take their inputs as arguments, so the tables change no
 * environment variable. The build folder must exist, because fs::canonical throws on a missing
 * path while the constant is initialised, before a test can run.
 */
#include "platform/installed_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorva {
namespace {

namespace fs = std::filesystem;

// The test program stands at the top of the build folder, as the game does.
const std::string kBuildFolder = fs::canonical(ZORVA_BINARY_DIR).string();

TEST(InstalledFolderTest, IsFoundBesideTheRunningExecutable) {
  EXPECT_EQ(besideRunningExecutable("."), kBuildFolder);
  // With a build folder of /a/build the expected answer is /a/x/y, with the dots already resolved.
  EXPECT_EQ(besideRunningExecutable("../x/y"), (fs::path(kBuildFolder).parent_path() / "x/y").string());
}

TEST(InstalledFolderTest, FallsBackOnTheConfiguredFolder) {
  struct Case {
    const char* beside;
    const char* configured;
    std::string expected;
  } cases[] = {
      {".", "/usr/share/games/qmxzorva", kBuildFolder},
      {"./", "/usr/share/games/qmxzorva", kBuildFolder},
      {"../no/such/folder", "/usr/share/games/qmxzorva", "/usr/share/games/qmxzorva"},
      {"", "/opt/zorva", "/opt/zorva"},
      // A program built not to be installed has no installed folder at all.
      {".", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(installedDataFolder(c.beside, c.configured), c.expected) << c.beside << " " << c.configured;
}

TEST(InstalledFolderTest, TheUsersDataFolderFollowsTheXdgRules) {
  const struct {
    const char* xdgDataHome;
    const char* home;
    // Empty when neither variable holds an absolute path.
    const char* expected;
  } cases[] = {
      {"/srv/dan/data", "/home/dan", "/srv/dan/data/qmxzorva"},
      {"/srv/dan/data/", "/home/dan", "/srv/dan/data/qmxzorva"},
      {nullptr, "/home/dan", "/home/dan/.local/share/qmxzorva"},
      {"", "/home/dan", "/home/dan/.local/share/qmxzorva"},
      {"data", "/home/dan", "/home/dan/.local/share/qmxzorva"},  // a relative one is ignored
      {nullptr, "/", "/.local/share/qmxzorva"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  // A null is swapped for "(unset)" in the message, because streaming a null const char* is
  // undefined.
  for (const auto& c : cases)
    EXPECT_EQ(userDataFolderFor(c.xdgDataHome, c.home), c.expected)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

}  // namespace
}  // namespace zorva
