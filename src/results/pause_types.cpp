#include "results/pause_types.hpp"

#include "core/screen_fade.hpp"
#include "results/hint_double_jump.hpp"
#include "results/hint_panel.hpp"
#include "results/pause_buttons.hpp"
#include "results/pause_dummy.hpp"
#include "results/pause_icon.hpp"
#include "results/pause_menu.hpp"

namespace hopland {

namespace {
// Over everything else in the room: the panel with its darkening, its
// buttons on it, and the sound toggle (just behind the fades) above both.
constexpr double kPanelDepth = kFrontDepth + 3;
constexpr double kPanelButtonDepth = kFrontDepth + 2;
}  // namespace

void register_pause_types(TypeRegistry& t) {
  t.add<Pause>("Pause", Kind::Pause, kFrontDepth + 100, "pause_icon");
  t.add<PauseMenu>("PauseMenu", std::nullopt, kPanelDepth, "pause_panel");
  t.add<PauseResumeButton>("PauseResumeButton", Kind::Button, kPanelButtonDepth, "pause_resume");
  t.add<PauseRestartButton>("PauseRestartButton", Kind::Button, kPanelButtonDepth, "pause_restart");
  t.add<PauseControlsButton>("PauseControlsButton", Kind::Button, kPanelButtonDepth,
                             "pause_controls");
  t.add<PauseMenuButton>("PauseMenuButton", Kind::Button, kPanelButtonDepth, "pause_menu");
  t.add<Dummy>("Dummy");
  // Over the view wherever it is: the activity window never switches it off.
  t.add<HintPanel>("HintPanel", Kind::Screen, kPanelDepth, "hint_panel");
  t.add<HintSpot>("HintSpot");
  t.add<DoubleJumpHint>("DoubleJumpHint", std::nullopt, std::nullopt, "double_jump_hint");
}

}  // namespace hopland
