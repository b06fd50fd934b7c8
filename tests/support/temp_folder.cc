/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction;
 * the other methods resolve relative paths inside it.
 */
#include "support/temp_folder.h"

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace zorva {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorva-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer ending in a null
  // character.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = name.data();
}

TempFolder::~TempFolder() {
  // With an error_code, remove_all reports a failed removal there instead of throwing from the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::file(const std::string& relative) const {
  return (std::filesystem::path(path_) / relative).string();
}

std::string TempFolder::read(const std::string& relative) const {
  std::ifstream in(file(relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempFolder::write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::create_directories(std::filesystem::path(file(relative)).parent_path());
  // The temporary stream closes at the end of this statement, so a following read sees the bytes.
  // Existing content is replaced.
  std::ofstream(file(relative), std::ios::binary) << bytes;
}

bool TempFolder::exists(const std::string& relative) const {
  return std::filesystem::exists(file(relative));
}

}  // namespace zorva
