#include "support/test_paths.hpp"

namespace hopland::test {

std::filesystem::path source_dir() { return HOPLAND_TEST_DIR; }
std::filesystem::path fixture(const std::string& relative) { return source_dir() / relative; }
std::filesystem::path game_exe() { return HOPLAND_EXE; }

}  // namespace hopland::test
