#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace hopland::artc {

// A fault in an art source: which file, and what is wrong with it. The
// compiler reports it as "file: message" and exits non-zero.
class ArtError : public std::runtime_error {
 public:
  ArtError(const std::filesystem::path& file, const std::string& message);
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace hopland::artc
