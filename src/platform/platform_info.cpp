/*
 * Converts OsKind to and from its lower-case names. The match is exact, so "iOS" gives nothing.
 */
#include "platform/platform_info.hpp"

namespace hopland {

std::optional<OsKind> os_from_name(std::string_view name) {
  if (name == "ios") return OsKind::IOS;
  if (name == "android") return OsKind::Android;
  if (name == "other") return OsKind::Other;
  return std::nullopt;
}

const char* os_name(OsKind os) {
  switch (os) {
    case OsKind::IOS:
      return "ios";
    case OsKind::Android:
      return "android";
    case OsKind::Other:
      break;
  }
  // Outside the switch, so a value beyond the enumerators gets a name too.
  return "other";
}

}  // namespace hopland
