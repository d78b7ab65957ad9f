#include "results/register_results_types.hpp"

#include "core/screen_fade.hpp"
#include "results/goal.hpp"
#include "results/offer_buttons.hpp"
#include "results/result_buttons.hpp"
#include "results/result_panel.hpp"

namespace hopland {

namespace {
// The panels lie over everything in the level, their buttons over them, and
// a room change's fade (at the front depth) and the sound toggle over both.
constexpr double kPanelDepth = kFrontDepth + 3;
constexpr double kPanelButtonDepth = kFrontDepth + 2;
}  // namespace

void register_results_types(TypeRegistry& t) {
  t.add<Goal>("Goal", Kind::Goal, std::nullopt, "goal");

  t.add<LevelComplete>("LevelComplete", std::nullopt, kPanelDepth, "panel_complete");
  t.add<LevelFailed>("LevelFailed", std::nullopt, kPanelDepth, "panel_failed");

  t.add<MenuButton>("MenuButton", Kind::Button, kPanelButtonDepth, "button_menu");
  t.add<RestartButton>("RestartButton", Kind::Button, kPanelButtonDepth, "button_restart");
  t.add<ContinueButton>("ContinueButton", Kind::Button, kPanelButtonDepth, "button_continue");
  t.add<ReviveButton>("ReviveButton", Kind::Button, kPanelButtonDepth, "button_revive");
  t.add<DoubleCoinsButton>("DoubleCoinsButton", Kind::Button, kPanelButtonDepth,
                           "button_double_coins");
}

}  // namespace hopland
