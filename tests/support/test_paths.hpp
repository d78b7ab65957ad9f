#pragma once
#include <filesystem>
#include <string>

namespace hopland::test {

// The tests/ folder of the source tree.
std::filesystem::path source_dir();
// A file under tests/, such as "platform/rooms/step_down_24px.tmj".
std::filesystem::path fixture(const std::string& relative);
// The built hopland executable, for tests that drive the headless runner.
std::filesystem::path game_exe();
// A file's bytes; empty when it cannot be read.
std::string read_text(const std::filesystem::path& file);

}  // namespace hopland::test
