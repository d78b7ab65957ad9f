#pragma once
#include "core/mute_toggle.hpp"

namespace hopland {

// The sound toggle of the settings screen.
class MuteSettings final : public MuteToggle {};

}  // namespace hopland
