/*
 * Reseeds the random generator from the clock's microseconds, then prepares advertising, at room
 * start.
 */
#include "services/menu_startup.hpp"

#include "platform/game.hpp"
#include "services/ad_startup.hpp"

namespace hopland {

void MenuStartup::room_start() {
  game().random().reseed(static_cast<std::uint64_t>(game().clock().micros()));
  prepare_advertising(game());
}

}  // namespace hopland
