#pragma once
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace hopland::test {

// A new, empty folder under the system's temporary folder. Its name comes from
// mkdtemp, so a folder an earlier run left behind (a save written after its
// test removed the folder, a killed run) is never picked up again: a name made
// from the process id alone was, and a stale save changed what a test saw.
inline std::filesystem::path fresh_temp_dir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder like " + pattern);
  return pattern;
}

}  // namespace hopland::test
