#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace hopland {

// A save directory of its own for a run that names none, so that a test, a
// level check or the room checker never touches a player's progress.
class TempDir {
 public:
  TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "hopland-XXXXXX").string();
    if (char* made = mkdtemp(templ.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace hopland
