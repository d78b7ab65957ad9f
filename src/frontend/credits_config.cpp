#include "frontend/credits_config.hpp"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/level_numbers.hpp"
#include "platform/game.hpp"

namespace hopland {

using nlohmann::json;

namespace {

std::string text_at(const json& obj, const std::string& key, const std::string& where) {
  const auto it = obj.find(key);
  if (it == obj.end()) throw CreditsError(where + "." + key + ": missing");
  if (!it->is_string()) throw CreditsError(where + "." + key + ": expected a text");
  const std::string s = it->get<std::string>();
  if (s.empty()) throw CreditsError(where + "." + key + ": must not be empty");
  return s;
}

MusicAttribution parse_attribution(const json& entry, int expected_world,
                                   const std::string& where) {
  if (!entry.is_object()) throw CreditsError(where + ": expected an object");
  MusicAttribution a;
  const auto world = entry.find("world");
  if (world == entry.end() || !world->is_number_integer())
    throw CreditsError(where + ".world: expected a whole number");
  a.world = world->get<int>();
  if (a.world != expected_world)
    throw CreditsError(where + ".world: expected " + std::to_string(expected_world) +
                       " (worlds 1 to 6 in order), got " + std::to_string(a.world));
  a.composer = text_at(entry, "composer", where);
  a.title = text_at(entry, "title", where);
  a.album = text_at(entry, "album", where);
  a.address = text_at(entry, "address", where);
  a.text = attribution_text(a.world, a.composer, a.title, a.album, a.address);
  if (entry.contains("text")) {
    const std::string given = text_at(entry, "text", where);
    if (given != a.text)
      throw CreditsError(where + ".text: does not match its parts; expected \"" + a.text + "\"");
  }
  return a;
}

}  // namespace

std::string attribution_text(int world, const std::string& composer, const std::string& title,
                             const std::string& album, const std::string& address) {
  return "World " + std::to_string(world) + " Music: " + composer + " - " + title + " - #" + album +
         " - Available at " + address;
}

CreditsConfig parse_credits_config(const std::string& text, const std::string& file) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw CreditsError(file + ": not valid JSON: " + e.what());
  }
  if (!doc.is_object()) throw CreditsError(file + ": expected an object at the top");
  CreditsConfig config;
  if (doc.contains("title")) config.title = text_at(doc, "title", file);
  const auto list = doc.find("attributions");
  if (list == doc.end() || !list->is_array())
    throw CreditsError(file + ": attributions: expected a list");
  if (list->size() != static_cast<std::size_t>(kWorldCount))
    throw CreditsError(file + ": attributions: expected " + std::to_string(kWorldCount) +
                       " entries, one per world, got " + std::to_string(list->size()));
  for (int i = 0; i < kWorldCount; ++i)
    config.attributions.push_back(
        parse_attribution((*list)[i], i + 1, file + ": attributions[" + std::to_string(i) + "]"));
  return config;
}

CreditsConfig load_credits_config(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CreditsError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_credits_config(text.str(), file.filename().string());
}

const CreditsConfig& game_credits(Game& game) {
  if (const CreditsConfig* known = game.find<CreditsConfig>()) return *known;
  auto config = std::make_shared<CreditsConfig>();
  try {
    *config = load_credits_config(game.data_dir() / "config" / "credits.json");
  } catch (const CreditsError& e) {
    game.report_error(e.what());
  }
  game.provide(config);
  return *config;
}

}  // namespace hopland
