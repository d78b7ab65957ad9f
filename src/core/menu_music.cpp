#include "core/menu_music.hpp"

#include "core/music.hpp"
#include "core/save_access.hpp"

namespace hopland {

void MenuMusic::create() {
  const double mute = read_mute(save_store(*this));
  play_track(audio(), std::string(kMenuTrack));
  apply_mute(audio(), mute);
}

}  // namespace hopland
