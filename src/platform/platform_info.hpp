#pragma once
#include <optional>
#include <string_view>

namespace hopland {

enum class OsKind { Other, IOS, Android };
std::optional<OsKind> os_from_name(std::string_view name);  // "ios", "android", "other"
const char* os_name(OsKind os);

// The machine the game runs on, as the game sees it.
struct PlatformInfo {
  OsKind os = OsKind::Other;
  int display_w = 1280, display_h = 720;
  [[nodiscard]] bool is_phone() const { return os == OsKind::IOS || os == OsKind::Android; }
  // The advertising component, and with it every rewarded video, runs on
  // the phones only.
  [[nodiscard]] bool has_rewarded_videos() const { return is_phone(); }
};

}  // namespace hopland
