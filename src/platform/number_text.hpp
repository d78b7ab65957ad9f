#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace hopland {

// Doubles to and from text, the way the save file and input scripts write
// them: the shortest text that reads back as the same double (plain or
// exponent form, whichever is shorter), and the general format read back
// with no leading blanks or '+'. Where the standard library has no
// floating-point <charconv> (the browser's), a portable version gives the
// same bytes and the same values, so a save or a recorded session moves
// between the builds unchanged.
std::to_chars_result double_to_chars(char* first, char* last, double value);
std::from_chars_result double_from_chars(const char* first, const char* last, double& value);

// The whole text as one double; nothing when any of it is not the number or
// the number lies beyond a double's range.
std::optional<double> read_double(std::string_view text);
std::string double_text(double value);

// The portable version, built everywhere so it can be held to the library's.
namespace portable_number_text {
std::to_chars_result to_chars(char* first, char* last, double value);
std::from_chars_result from_chars(const char* first, const char* last, double& value);
}  // namespace portable_number_text

}  // namespace hopland
