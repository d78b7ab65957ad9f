#pragma once

namespace hopland {

class Game;

// Developer switches of a run. The runners hand one in when the game starts
// with --debug; F3 flips the overlay during play.
struct DebugOptions {
  bool overlay = false;  // the frame-skip read-out and other developer text
};

// The run's options; a run that was handed none gets the defaults.
DebugOptions& debug_options(Game& game);

}  // namespace hopland
