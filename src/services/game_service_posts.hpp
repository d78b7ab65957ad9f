#pragma once
#include "core/save_store.hpp"
#include "services/game_services.hpp"

namespace hopland {

// The posts the game makes to its game services, read from the save. Each
// takes the store as opened by the calling handler. Every key read here
// defaults to 0.

// Player death, and every finished level on iOS: the coin balance to
// LB_COINS, only while the service is available.
void post_coin_balance(GameServices& services, const SaveStore::Opening& save);

// The six world highscores to LB_WORLD1..6. The leaderboards button posts
// them without asking whether the service is available.
void post_world_highscores(GameServices& services, const SaveStore::Opening& save);

// The six world achievements whose world's last level is finished (its star
// key at least 2): ACH_WORLD1..4, ACH_WORLD5_MENU, ACH_WORLD6, each with 100
// and only while the service is available.
void post_world_achievements(GameServices& services, const SaveStore::Opening& save);

// Every achievement the menu's achievements button posts on creation: the
// coin thresholds, the upgrades and the six world rows, each only while the
// service is available.
void post_menu_achievements(GameServices& services, const SaveStore::Opening& save);

// The two menu buttons' release: sign in when not signed in, post again,
// then open the service's screen when available.
void open_leaderboards(GameServices& services, const SaveStore::Opening& save);
void open_achievements(GameServices& services, const SaveStore::Opening& save);

}  // namespace hopland
