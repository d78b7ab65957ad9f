/*
 * Turns paths fixed at build time into functions and reads whole files for tests.
 */
#include "support/test_paths.hpp"

#include <fstream>
#include <sstream>

namespace hopland::test {

std::filesystem::path source_dir() { return HOPLAND_TEST_DIR; }
std::filesystem::path fixture(const std::string& relative) { return source_dir() / relative; }
std::filesystem::path game_exe() { return HOPLAND_EXE; }

std::string read_text(const std::filesystem::path& file) {
  // Binary mode keeps line endings as they are on disk.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace hopland::test
