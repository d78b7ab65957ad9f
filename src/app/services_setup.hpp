#pragma once
#include <string>

#include "app/command_line.hpp"
#include "platform/game.hpp"

namespace hopland {

// Reads data/config/services.json and hands the outside services to the
// game: scripted advertising for the headless runner, the local network for
// the window playing a phone. A configuration that cannot be used is
// reported (naming the file and the fault) and the game goes on with no ad
// units, no links and the achievement names as their ids. Call after the
// game is assembled and before its first room starts.
void provide_services(Game& game, const CommandLine& cl);

// The headless runner's "ad EVENT" line: the scripted network posts it.
void deliver_ad_event(Game& game, const std::string& event_name);

}  // namespace hopland
