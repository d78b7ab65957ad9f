/*
 * Loads an input script and plays it into a game. The feeder keeps a cursor into the event list
 * that only moves forward, so each event is played once, and one switch sends it to the input, the
 * dialogs, the ad delivery or the app's background handling. A script that fails to load becomes a
 * printed message and an empty optional.
 */
#include "app/script_feed.hpp"

#include <iostream>

#include "app/services_setup.hpp"

namespace hopland {

// The loop stops at the first event of a later frame, so the list must be in frame order. With
// events at frames 0, 2 and 2, feeding frame 1 plays the first and feeding frame 2 the rest.
void ScriptFeed::feed(Game& game, long frame) {
  while (next_ < events_.size() && events_[next_].frame <= frame) feed_one(game, events_[next_++]);
}

void ScriptFeed::feed_one(Game& game, const ScriptEvent& e) {
  Input& in = game.input();
  switch (e.type) {
    case ScriptEvent::Type::Key:
      in.keyboard_event(*key_code_from_name(e.name), e.down);
      break;
    case ScriptEvent::Type::Pointer:
      in.pointer_event(e.id, e.x, e.y, e.down, e.up);
      break;
    case ScriptEvent::Type::PadConnect:
      in.pad_connect(e.id, e.down);
      break;
    case ScriptEvent::Type::PadButton:
      in.pad_button(e.id, e.button, e.down);
      break;
    case ScriptEvent::Type::PadAxis:
      in.pad_axis(e.id, e.x);
      break;
    case ScriptEvent::Type::Answer: {
      if (!dialogs_) {
        if (!told_answers_skipped_)
          std::cerr << "hopland: the window answers questions on screen; the script's answers "
                       "are skipped\n";
        told_answers_skipped_ = true;
        break;
      }
      AsyncEvent answer;
      if (dialogs_->answer_oldest(e.down, answer)) game.post_event(answer);
      break;
    }
    case ScriptEvent::Type::Ad:
      deliver_ad_event(game, e.name);
      break;
    case ScriptEvent::Type::App:
      if (e.name == "background")
        game.app_will_enter_background();
      else
        game.app_did_enter_foreground();
      break;
  }
}

std::optional<std::vector<ScriptEvent>> load_script_of(const CommandLine& cl) {
  // No script is a valid, empty list, which the caller can tell from the nullopt of a failed load.
  if (!cl.input) return std::vector<ScriptEvent>{};
  try {
    return load_input_script(*cl.input);
  } catch (const std::exception& e) {
    std::cerr << "hopland: " << e.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace hopland
