/*
 * Gives save tests a throwaway directory, raw access to the file in it and a new launch's view of
 * it. write_text plants a save before a store opens, and read_text shows the exact bytes left
 * after a flush. load_values parses them through a store of its own, so it misses changes another
 * store has not flushed.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/save_store.hpp"
#include "support/faulty_file_system.hpp"

namespace hopland::test {

// A fresh directory under the system's temporary directory, removed when
// the test ends.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hopland-save-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern, so path_ can only be set afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same directory twice.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path save() const { return path_ / SaveStore::kFileName; }

 private:
  std::filesystem::path path_;
};

inline void write_text(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Values = std::map<std::string, double>;

// What a new launch of the game would find in the save directory.
inline Values load_values(const std::filesystem::path& dir) {
  SaveStore store(dir);
  store.open();
  Values values;
  for (const auto& [key, value] : store.entries()) values[key] = value;
  store.close();
  return values;
}

}  // namespace hopland::test
