#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hopland {

// The text of "gamedata.ini": a "[save1]" header and one key=number line per
// key. What the reader cannot use becomes a fault message naming the file
// and the line; the caller then keeps the original bytes aside.
struct ParsedSave {
  std::vector<std::pair<std::string, double>> entries;  // may repeat keys; later wins
  std::vector<std::string> other_lines;                 // other programs' sections, as they were
  std::vector<std::string> faults;
};

[[nodiscard]] ParsedSave parse_save(std::string_view text, const std::string& file_name);

// A finite number as the file holds it: the store's own shortest form ("12",
// "0.1", "1e+21") or the quoted form other INI writers use ("12.000000" in
// quotes). "nan", "inf" and numbers beyond a double's range are not numbers.
[[nodiscard]] std::optional<double> parse_save_number(std::string_view text);

// Shortest text that reads back to exactly the same double.
[[nodiscard]] std::string format_save_number(double value);

// Whether a key can be a line of the file (not empty, no "=", no line
// break, no outer spaces, not read as a header or a comment).
[[nodiscard]] bool storable_save_key(std::string_view key);

}  // namespace hopland
