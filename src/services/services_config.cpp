/*
 * Turns the services' JSON into a ServicesConfig, or builds a plain one from the game's own names.
 * parse_services_config() and load_services_config() differ only in where the JSON comes from;
 * both hand it to read_services_config(), which reads the ads, the game services and the links in
 * turn. A JsonError on the way leaves as a ConfigError with the same message. The lookups later
 * search the finished lists by the game's names.
 */
#include "services/services_config.hpp"

#include <algorithm>

#include "platform/json_reader.hpp"
#include "services/service_ids.hpp"

namespace hopland {

std::string ServicesConfig::test_devices_joined() const {
  std::string out;
  for (const auto& d : test_devices) {
    // The comma goes before each id but the first, so "a" and "b" give "a,b" and no devices give
    // an empty text. An empty `out` marks the first id reliably because the reader refuses empty
    // ids.
    if (!out.empty()) out += ',';
    out += d;
  }
  return out;
}

const AdUnits* ServicesConfig::units_for(OsKind os) const {
  switch (os) {
    case OsKind::Android:
      return &android;
    case OsKind::IOS:
      return &ios;
    case OsKind::Other:
      return nullptr;
  }
  // Reached only by a value outside the enumerators; it gives every path a result.
  return nullptr;
}

namespace {
// The result points into the config's own list, so it holds only while that config lives and the
// list is unchanged. An unknown name gives nullptr.
const ServiceEntry* find_entry(const std::vector<ServiceEntry>& list, std::string_view name) {
  for (const auto& e : list)
    if (e.name == name) return &e;
  return nullptr;
}
}  // namespace

const ServiceEntry* ServicesConfig::achievement(std::string_view name) const {
  return find_entry(achievements, name);
}

const ServiceEntry* ServicesConfig::leaderboard(std::string_view name) const {
  return find_entry(leaderboards, name);
}

bool ServicesConfig::is_configured_url(std::string_view url) const {
  // A link left out is stored as an empty text, so without this test an empty url would match it.
  // The comparison is exact: even an added slash makes a different url.
  if (url.empty()) return false;
  return url == links.store || url == links.facebook || url == links.twitter || url == links.promo;
}

ServicesConfig default_services_config() {
  ServicesConfig c;
  // `full` is not given and stays 0, so the leaderboards get no bar.
  for (auto n : service_id::kAchievements)
    c.achievements.push_back({std::string(n), std::string(n), std::string(n)});
  for (auto n : service_id::kLeaderboards)
    c.leaderboards.push_back({std::string(n), std::string(n), std::string(n)});
  return c;
}

namespace {

AdUnits read_units(const JsonValue& ads, const char* platform) {
  const JsonValue o = ads.object(platform);
  o.only({"interstitial", "rewarded_video"});
  return AdUnits{o.text("interstitial"), o.text("rewarded_video")};
}

// N comes from the array of names, so one function reads both lists. It walks `names` and not the
// file's keys, which keeps the entries in the game's order however the file sorts them.
template <std::size_t N>
std::vector<ServiceEntry> read_entries(const JsonValue& parent, const char* key,
                                       const std::array<std::string_view, N>& names) {
  const JsonValue o = parent.object(key);
  std::vector<ServiceEntry> out;
  for (auto name : names) {
    const JsonValue e = o.object(name);
    e.only({"id", "title", "full"});
    ServiceEntry entry{std::string(name), e.text("id"), e.text("title"),
                       e.number("full", 0, 0, 1e12)};
    if (entry.id.empty()) e.fail("id", "must not be empty");
    out.push_back(std::move(entry));
  }
  // The loop above looks up known names only, so a misspelt or extra key would pass unnoticed
  // without this second walk: "ACH_WORLD7" is reported here.
  for (auto it = o.raw().begin(); it != o.raw().end(); ++it)
    if (std::find(names.begin(), names.end(), it.key()) == names.end())
      o.fail(it.key(), "is not a setting the game knows");
  return out;
}

ServicesConfig read_services_config(const JsonValue& doc) {
  if (!doc.is_object()) doc.fail("expected an object at the top");
  doc.only({"ads", "game_services", "links"});
  ServicesConfig c;

  const JsonValue ads = doc.object("ads");
  ads.only({"test_devices", "android", "ios", "local_network"});
  const JsonValue devices = ads.at("test_devices");
  if (!devices.is_array()) devices.fail("expected a list of texts");
  for (const JsonValue& d : devices.items()) {
    if (!d.raw().is_string()) devices.fail("expected a list of texts");
    const auto id = d.as_text();
    // the ids travel joined by commas
    if (id.empty() || id.find(',') != std::string::npos)
      devices.fail("'" + id + "' is not a device id (empty, or with a comma)");
    c.test_devices.push_back(id);
  }
  c.android = read_units(ads, "android");
  c.ios = read_units(ads, "ios");
  // This section may be left out, and LocalAdSettings then keeps its initial values. The fallbacks
  // below repeat them (2, false, 5 and 15), so a change to one belongs in the other as well.
  if (ads.has("local_network")) {
    const JsonValue local = ads.object("local_network");
    local.only({"load_delay_seconds", "fail", "interstitial_seconds", "video_seconds"});
    c.local_ads.load_delay_seconds = local.number("load_delay_seconds", 2, 0, 3600);
    c.local_ads.fail = local.flag("fail", false);
    c.local_ads.interstitial_seconds = local.number("interstitial_seconds", 5, 0, 600);
    c.local_ads.video_seconds = local.number("video_seconds", 15, 0, 600);
  }

  const JsonValue gs = doc.object("game_services");
  gs.only({"available", "achievements", "leaderboards"});
  c.game_services_available = gs.flag("available", true);
  c.achievements = read_entries(gs, "achievements", service_id::kAchievements);
  c.leaderboards = read_entries(gs, "leaderboards", service_id::kLeaderboards);

  const JsonValue links = doc.object("links");
  links.only({"store", "facebook", "twitter", "promo"});
  // A link left out or left empty has no page: its button is not shown.
  c.links.store = links.text("store", "");
  c.links.facebook = links.text("facebook", "");
  c.links.twitter = links.text("twitter", "");
  c.links.promo = links.text("promo", "");
  for (const std::string* url :
       {&c.links.store, &c.links.facebook, &c.links.twitter, &c.links.promo})
    if (const auto colon = url->find("://");
        !url->empty() && (colon == std::string::npos || colon == 0))
      links.fail("'" + *url + "' is not an address (such as https://...)");
  return c;
}

}  // namespace

ServicesConfig parse_services_config(const std::string& text, const std::string& file) {
  try {
    const nlohmann::json doc = parse_json(text, file);
    return read_services_config(JsonValue(doc, file));
  } catch (const JsonError& e) {
    // Callers can catch ConfigError alone for a bad document; exceptions other than JsonError pass
    // through unchanged.
    throw ConfigError(e.what());
  }
}

ServicesConfig load_services_config(const std::filesystem::path& file) {
  try {
    const nlohmann::json doc = read_json_file(file);
    // Messages name the source by the path as it was given.
    return read_services_config(JsonValue(doc, file.string()));
  } catch (const JsonError& e) {
    throw ConfigError(e.what());
  }
}

}  // namespace hopland
