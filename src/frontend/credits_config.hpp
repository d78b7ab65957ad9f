#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace hopland {

class Game;

// Where each world's music comes from, as data/config/credits.json names it.
struct MusicAttribution {
  int world = 0;
  std::string composer, title, album, address;
  // "World 1 Music: <composer> - <title> - #<album> - Available at <address>",
  // without the last part when the music has no address;
  // "#" breaks the line, so each attribution reads as two lines.
  std::string text;
};

struct CreditsConfig {
  std::string title = "Credits";
  std::vector<MusicAttribution> attributions;  // worlds 1 to 6, in order
};

// A credits file that cannot be used; the message names the file and the fault.
class CreditsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text an attribution shows, built from its parts.
[[nodiscard]] std::string attribution_text(int world, const std::string& composer,
                                           const std::string& title, const std::string& album,
                                           const std::string& address);

// Throws CreditsError. `file` names the source in messages. An entry may give
// its whole "text" as well; it must then read exactly as its parts make it.
CreditsConfig parse_credits_config(const std::string& text, const std::string& file);
CreditsConfig load_credits_config(const std::filesystem::path& file);

// The game's credits: the ones handed to the game, else read once from
// <data>/config/credits.json and kept. A file that cannot be used is
// reported once as a game error and the credits show no attributions.
const CreditsConfig& game_credits(Game& game);

}  // namespace hopland
