#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace hopland {

// Writes a designer's tool's output file whole; false, with the reason in
// *error, when it cannot be written.
inline bool write_output_file(const std::filesystem::path& file, std::string_view bytes,
                              std::string* error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (out) return true;
  if (error) *error = file.string() + ": cannot be written";
  return false;
}

}  // namespace hopland
