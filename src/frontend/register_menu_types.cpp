/*
 * Registers the types of the main menu, the settings screen, the consent question and the credits.
 * Each call ties a class to a type name and, where needed, to a kind, a depth and a second name.
 * Arguments go by position, so std::nullopt holds the place of one left out before a later one.
 */
#include "frontend/register_menu_types.hpp"

#include "frontend/consent_dialog.hpp"
#include "frontend/credits.hpp"
#include "frontend/key_capture.hpp"
#include "frontend/menu_buttons.hpp"
#include "frontend/menu_title.hpp"
#include "frontend/settings_buttons.hpp"
#include "frontend/settings_panel.hpp"

namespace hopland {

namespace {
// The consent question stands in front of everything but the game's own
// modal panels (ModalScreen, at -1,000,000).
constexpr double kConsentDepth = -900'000;
// The settings card stands behind the room's objects (its credits, the way
// back) and its own buttons in front of them.
constexpr double kSettingsPanelDepth = 150;
// A smaller depth stands further forward, so 50 puts these buttons in front of the card at 150.
constexpr double kSettingsButtonDepth = 50;
}  // namespace

// Type names need not match class names: MenuShopButton is "Shop" and SettingsButton is
// "Settings".
void register_menu_types(TypeRegistry& t) {
  t.add<LevelsButton>("Levels", Kind::Button, std::nullopt, "menu_levels");
  t.add<MenuShopButton>("Shop", Kind::Button, std::nullopt, "menu_shop");
  // Leads to the settings room, while "Settings" below resets the consent answer and asks again.
  t.add<MoreGamesButton>("MoreGames", Kind::Button, std::nullopt, "menu_more");
  t.add<MenuBackButton>("MenuBack", Kind::Button, std::nullopt, "menu_back");
  t.add<SettingsButton>("Settings", Kind::Button, std::nullopt, "menu_privacy");
  t.add<LeaderboardsButton>("Leaderboards", Kind::Button, std::nullopt, "menu_leaderboards");
  t.add<AchievementsButton>("Achievements", Kind::Button, std::nullopt, "menu_achievements");
  t.add<RateButton>("Rate", Kind::Button, std::nullopt, "menu_rate");
  t.add<FacebookButton>("Facebook", Kind::Button, std::nullopt, "menu_facebook");
  t.add<TwitterButton>("Twitter", Kind::Button, std::nullopt, "menu_twitter");
  t.add<PromoLogoButton>("PromoLogoButton", Kind::Button, std::nullopt, "promo_logo");
  t.add<Title>("Title", std::nullopt, std::nullopt, "menu_title");
  t.add<Cloud>("Cloud", std::nullopt, std::nullopt, "menu_cloud");
  // Needs no second name, since it draws itself from the outfit in the save.
  t.add<MenuCharacter>("MenuCharacter");
  t.add<MenuView>("MenuView");
  t.add<ConsentDialog>("ConsentDialog", std::nullopt, kConsentDepth);
  t.add<Credits>("Credits");
  t.add<MenuPanel>("MenuPanel", std::nullopt, std::nullopt, "credits_panel");
  t.add<SettingsPanel>("SettingsPanel", std::nullopt, kSettingsPanelDepth, "settings_panel");
  t.add<SettingsTab>("SettingsTab", Kind::Button, kSettingsButtonDepth, "settings_tab");
  t.add<SettingsStep>("SettingsStep", Kind::Button, kSettingsButtonDepth, "settings_step");
  t.add<FlashingToggle>("FlashingToggle", Kind::Button, kSettingsButtonDepth, "settings_toggle");
  t.add<BindingCell>("BindingCell", Kind::Button, kSettingsButtonDepth, "settings_cell");
  t.add<RestoreControls>("RestoreControls", Kind::Button, kSettingsButtonDepth, "settings_restore");
  t.add<CloseCredits>("CloseCredits", Kind::Button, kSettingsButtonDepth, "settings_close");
  // key_capture_waiting looks this type up and answers false when it is not found, so the name
  // here must agree with created_type::kKeyCapture, or buttons would react while a key is awaited.
  t.add<KeyCapture>("KeyCapture");
}

}  // namespace hopland
