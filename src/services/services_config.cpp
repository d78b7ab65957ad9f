#include "services/services_config.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "services/service_ids.hpp"

namespace hopland {

using nlohmann::json;

std::string ServicesConfig::test_devices_joined() const {
  std::string out;
  for (const auto& d : test_devices) {
    if (!out.empty()) out += ',';
    out += d;
  }
  return out;
}

const AdUnits* ServicesConfig::units_for(OsKind os) const {
  switch (os) {
    case OsKind::Android: return &android;
    case OsKind::IOS: return &ios;
    case OsKind::Other: return nullptr;
  }
  return nullptr;
}

namespace {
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
  if (url.empty()) return false;
  return url == links.store || url == links.facebook || url == links.twitter || url == links.promo;
}

ServicesConfig default_services_config() {
  ServicesConfig c;
  for (auto n : service_id::kAchievements)
    c.achievements.push_back({std::string(n), std::string(n), std::string(n)});
  for (auto n : service_id::kLeaderboards)
    c.leaderboards.push_back({std::string(n), std::string(n), std::string(n)});
  return c;
}

namespace {

// Walks the document with the path of every value at hand, so that each
// fault names where it is.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void fail(const std::string& path, const std::string& what) const {
    throw ConfigError(file_ + ": " + (path.empty() ? "" : path + ": ") + what);
  }

  const json& object(const json& parent, const std::string& path, const char* key,
                     std::set<std::string>& seen) const {
    seen.insert(key);
    const std::string p = join(path, key);
    auto it = parent.find(key);
    if (it == parent.end()) fail(p, "is missing");
    if (!it->is_object()) fail(p, "expected an object");
    return *it;
  }

  std::string text(const json& parent, const std::string& path, const char* key,
                   std::set<std::string>& seen) const {
    seen.insert(key);
    const std::string p = join(path, key);
    auto it = parent.find(key);
    if (it == parent.end()) fail(p, "is missing");
    if (!it->is_string()) fail(p, "expected a text");
    return it->get<std::string>();
  }

  double number(const json& parent, const std::string& path, const char* key, double fallback,
                double min, double max, std::set<std::string>& seen) const {
    seen.insert(key);
    auto it = parent.find(key);
    if (it == parent.end()) return fallback;
    const std::string p = join(path, key);
    if (!it->is_number()) fail(p, "expected a number");
    const double v = it->get<double>();
    if (v < min || v > max) {
      std::ostringstream s;
      s << "must lie between " << min << " and " << max;
      fail(p, s.str());
    }
    return v;
  }

  bool flag(const json& parent, const std::string& path, const char* key, bool fallback,
            std::set<std::string>& seen) const {
    seen.insert(key);
    auto it = parent.find(key);
    if (it == parent.end()) return fallback;
    if (!it->is_boolean()) fail(join(path, key), "expected true or false");
    return it->get<bool>();
  }

  // A key the game does not know is most likely a misspelt one it does.
  void no_others(const json& obj, const std::string& path, const std::set<std::string>& seen) const {
    for (auto it = obj.begin(); it != obj.end(); ++it)
      if (!seen.count(it.key())) fail(join(path, it.key()), "is not a setting the game knows");
  }

  static std::string join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }

 private:
  std::string file_;
};

AdUnits read_units(const Reader& r, const json& ads, const char* platform,
                   std::set<std::string>& seen) {
  const std::string path = Reader::join("ads", platform);
  const json& o = r.object(ads, "ads", platform, seen);
  std::set<std::string> own;
  AdUnits u{r.text(o, path, "interstitial", own), r.text(o, path, "rewarded_video", own)};
  r.no_others(o, path, own);
  return u;
}

template <std::size_t N>
std::vector<ServiceEntry> read_entries(const Reader& r, const json& parent, const char* key,
                                       const std::array<std::string_view, N>& names,
                                       std::set<std::string>& seen) {
  const std::string path = Reader::join("game_services", key);
  const json& o = r.object(parent, "game_services", key, seen);
  std::set<std::string> own;
  std::vector<ServiceEntry> out;
  for (auto name : names) {
    const std::string n(name);
    const json& e = r.object(o, path, n.c_str(), own);
    const std::string epath = Reader::join(path, n);
    std::set<std::string> fields;
    ServiceEntry entry{n, r.text(e, epath, "id", fields), r.text(e, epath, "title", fields)};
    if (entry.id.empty()) r.fail(Reader::join(epath, "id"), "must not be empty");
    r.no_others(e, epath, fields);
    out.push_back(std::move(entry));
  }
  r.no_others(o, path, own);
  return out;
}

}  // namespace

ServicesConfig parse_services_config(const std::string& text, const std::string& file) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw ConfigError(file + ": not valid JSON (" + e.what() + ")");
  }
  Reader r(file);
  if (!doc.is_object()) r.fail("", "expected an object at the top");
  ServicesConfig c;
  std::set<std::string> top;

  const json& ads = r.object(doc, "", "ads", top);
  std::set<std::string> ad_keys;
  ad_keys.insert("test_devices");
  auto devices = ads.find("test_devices");
  if (devices == ads.end()) r.fail("ads.test_devices", "is missing");
  if (!devices->is_array()) r.fail("ads.test_devices", "expected a list of texts");
  for (const auto& d : *devices) {
    if (!d.is_string()) r.fail("ads.test_devices", "expected a list of texts");
    const auto id = d.get<std::string>();
    // the ids travel joined by commas
    if (id.empty() || id.find(',') != std::string::npos)
      r.fail("ads.test_devices", "'" + id + "' is not a device id (empty, or with a comma)");
    c.test_devices.push_back(id);
  }
  c.android = read_units(r, ads, "android", ad_keys);
  c.ios = read_units(r, ads, "ios", ad_keys);
  if (ads.contains("local_network")) {
    const json& local = r.object(ads, "ads", "local_network", ad_keys);
    const std::string p = "ads.local_network";
    std::set<std::string> k;
    c.local_ads.load_delay_seconds = r.number(local, p, "load_delay_seconds", 2, 0, 3600, k);
    c.local_ads.fail = r.flag(local, p, "fail", false, k);
    c.local_ads.interstitial_seconds = r.number(local, p, "interstitial_seconds", 5, 0, 600, k);
    c.local_ads.video_seconds = r.number(local, p, "video_seconds", 15, 0, 600, k);
    r.no_others(local, p, k);
  }
  r.no_others(ads, "ads", ad_keys);

  const json& gs = r.object(doc, "", "game_services", top);
  std::set<std::string> gs_keys;
  c.game_services_available = r.flag(gs, "game_services", "available", true, gs_keys);
  c.achievements = read_entries(r, gs, "achievements", service_id::kAchievements, gs_keys);
  c.leaderboards = read_entries(r, gs, "leaderboards", service_id::kLeaderboards, gs_keys);
  r.no_others(gs, "game_services", gs_keys);

  const json& links = r.object(doc, "", "links", top);
  std::set<std::string> link_keys;
  c.links.store = r.text(links, "links", "store", link_keys);
  c.links.facebook = r.text(links, "links", "facebook", link_keys);
  c.links.twitter = r.text(links, "links", "twitter", link_keys);
  c.links.promo = r.text(links, "links", "promo", link_keys);
  for (const std::string* url : {&c.links.store, &c.links.facebook, &c.links.twitter, &c.links.promo})
    if (const auto colon = url->find("://"); colon == std::string::npos || colon == 0)
      r.fail("links", "'" + *url + "' is not an address (such as https://...)");
  r.no_others(links, "links", link_keys);

  r.no_others(doc, "", top);
  return c;
}

ServicesConfig load_services_config(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ConfigError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_services_config(text.str(), file.string());
}

}  // namespace hopland
