/*
 * Checks the memory, disk, version and directory figures of LinuxSystemInfo against the real
 * machine, so the tests ask for plausible ranges and not exact values, except for the directory,
 * which must match std::filesystem.
 */
#include "platform/linux_system_info.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorva {
namespace {

TEST(LinuxSystemInfoTest, GivesHonestFigures) {
  LinuxSystemInfo info;
  const auto block = info.largestFreeBlock();
  EXPECT_GT(block, 1024 * 1024) << "a machine that runs the tests has a megabyte free";
  EXPECT_GE(info.freeHeap(), block / 2) << "taken at another moment, but of the same size";
  EXPECT_GE(info.osMajorVersion(), 2);
  const auto disk = info.freeDiskBytes();
  EXPECT_TRUE(disk == -1 || disk >= 0);
  const std::string dir = info.currentDirectory();
  EXPECT_EQ(dir, std::filesystem::current_path().string());
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.front(), '/');
  if (dir.size() > 1) {
    EXPECT_NE(dir.back(), '/');
  }
}

TEST(LinuxSystemInfoTest, FollowsTheCurrentDirectory) {
  const auto before = std::filesystem::current_path();
  // The canonical form has its symbolic links resolved, as the directory the system reports does;
  // without that a linked temporary folder would not match.
  const auto temp = std::filesystem::canonical(std::filesystem::temp_directory_path());
  std::filesystem::current_path(temp);
  LinuxSystemInfo info;
  const std::string dir = info.currentDirectory();
  const auto disk = info.freeDiskBytes();
  std::filesystem::current_path(before);
  EXPECT_EQ(dir, temp.string());
  EXPECT_GT(disk, 0);
}

}  // namespace
}  // namespace zorva
