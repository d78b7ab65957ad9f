/*
 * Turns the credits JSON into a checked CreditsConfig and keeps one for the game. Text and file
 * input both pass through read_credits, which wants one entry per world in order, and both entry
 * points turn a JsonError into a CreditsError. Only game_credits absorbs a failure: it reports the
 * message and keeps a default config, so drawing code has something to show.
 */
#include "frontend/credits_config.hpp"

#include <memory>

#include "core/level_numbers.hpp"
#include "platform/game.hpp"
#include "platform/json_reader.hpp"

namespace hopland {

namespace {

std::string filled_text(const JsonValue& obj, std::string_view key) {
  const std::string s = obj.text(key);
  if (s.empty()) obj.fail(key, "must not be empty");
  return s;
}

MusicAttribution read_attribution(const JsonValue& entry, int expected_world) {
  entry.expect_object();
  MusicAttribution a;
  // The wide range lets a wrong world such as 7 reach the next check, whose message names the
  // world expected at this place in the list.
  a.world = static_cast<int>(entry.integer("world", -1000000, 1000000));
  if (a.world != expected_world)
    entry.fail("world", "expected " + std::to_string(expected_world) +
                            " (worlds 1 to 6 in order), got " + std::to_string(a.world));
  a.composer = filled_text(entry, "composer");
  a.title = filled_text(entry, "title");
  a.album = filled_text(entry, "album");
  // Music with no page of its own names no address.
  if (entry.has("address")) a.address = filled_text(entry, "address");
  // Built only once the parts are read. A "text" in the entry is compared with this one and never
  // replaces it.
  a.text = attribution_text(a.world, a.composer, a.title, a.album, a.address);
  if (entry.has("text")) {
    const std::string given = filled_text(entry, "text");
    if (given != a.text)
      entry.fail("text", "does not match its parts; expected \"" + a.text + "\"");
  }
  return a;
}

CreditsConfig read_credits(const JsonValue& doc) {
  if (!doc.is_object()) doc.fail("expected an object at the top");
  CreditsConfig config;
  if (doc.has("title")) config.title = filled_text(doc, "title");
  if (!doc.has("attributions") || !doc.at("attributions").is_array())
    doc.fail("attributions", "expected a list");
  const std::vector<JsonValue> list = doc.list("attributions");
  // Checked before the loop, which indexes the list by world and relies on fail not returning.
  if (list.size() != static_cast<std::size_t>(kWorldCount))
    doc.fail("attributions", "expected " + std::to_string(kWorldCount) +
                                 " entries, one per world, got " + std::to_string(list.size()));
  for (int i = 0; i < kWorldCount; ++i)
    config.attributions.push_back(read_attribution(list[static_cast<std::size_t>(i)], i + 1));
  return config;
}

}  // namespace

std::string attribution_text(int world, const std::string& composer, const std::string& title,
                             const std::string& album, const std::string& address) {
  std::string text =
      "World " + std::to_string(world) + " Music: " + composer + " - " + title + " - #" + album;
  if (!address.empty()) text += " - Available at " + address;
  return text;
}

CreditsConfig parse_credits_config(const std::string& text, const std::string& file) {
  try {
    const nlohmann::json doc = parse_json(text, file);
    return read_credits(JsonValue(doc, file));
  } catch (const JsonError& e) {
    throw CreditsError(e.what());
  }
}

CreditsConfig load_credits_config(const std::filesystem::path& file) {
  try {
    const nlohmann::json doc = read_json_file(file);
    // Messages carry the file's name alone, not its whole path.
    return read_credits(JsonValue(doc, file.filename().string()));
  } catch (const JsonError& e) {
    throw CreditsError(e.what());
  }
}

const CreditsConfig& game_credits(Game& game) {
  if (const CreditsConfig* known = game.find<CreditsConfig>()) return *known;
  auto config = std::make_shared<CreditsConfig>();
  try {
    *config = load_credits_config(game.data_dir() / "config" / "credits.json");
  } catch (const std::exception& e) {
    game.report_error(e.what());
  }
  // Provided after a failure too, so later calls find this config and neither read the file nor
  // report again. The assignment above happens only when loading succeeds, so a failure leaves the
  // title "Credits" and no attributions.
  game.provide(config);
  return *config;
}

}  // namespace hopland
