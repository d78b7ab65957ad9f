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
};

}  // namespace hopland
