#pragma once
#include <string>

#include "core/room_catalogue.hpp"
#include "frontend/button.hpp"

namespace hopland {

struct Links;

// The front end's buttons that lead somewhere: to another room through a
// fade, or out of the game to one of the configured pages. None of them
// takes a second tap once a room change is under way.

// A button whose release fades to one room.
class RoomButton : public CommonButton {
 public:
  [[nodiscard]] bool takes_input() const override;

 protected:
  void on_release() override;
  [[nodiscard]] virtual std::string target_room() const = 0;
};

// Single-level mode: the level select.
class LevelsButton final : public RoomButton {
 protected:
  [[nodiscard]] std::string target_room() const override { return named_room::kLevelSelect; }
  [[nodiscard]] std::string fallback_label() const override { return "LEVELS"; }
};

class MenuShopButton final : public RoomButton {
 protected:
  [[nodiscard]] std::string target_room() const override { return named_room::kShop; }
  [[nodiscard]] std::string fallback_label() const override { return "SHOP"; }
};

// The main menu's way to the settings screen.
class MoreGamesButton final : public RoomButton {
 protected:
  [[nodiscard]] std::string target_room() const override { return named_room::kSettings; }
  [[nodiscard]] std::string fallback_label() const override { return "MORE"; }
};

// The settings screen's way back to the main menu.
class MenuBackButton final : public RoomButton {
 protected:
  void on_create() override { goes_back = 1; }
  [[nodiscard]] std::string target_room() const override { return named_room::kMenu; }
  [[nodiscard]] std::string fallback_label() const override { return "BACK"; }
};

// A button that opens one of the configured addresses; hidden when the
// configuration has none.
class LinkButton : public CommonButton {
 public:
  // The address it opens, "" when none is configured.
  [[nodiscard]] std::string url() const;

 protected:
  void on_room_start() override;
  void on_release() override;
  [[nodiscard]] virtual std::string pick(const Links& links) const = 0;
};

// The game's store page, the same on every platform.
class RateButton final : public LinkButton {
 protected:
  [[nodiscard]] std::string pick(const Links& links) const override;
  [[nodiscard]] std::string fallback_label() const override { return "RATE"; }
};

class FacebookButton final : public LinkButton {
 protected:
  [[nodiscard]] std::string pick(const Links& links) const override;
  [[nodiscard]] std::string fallback_label() const override { return "f"; }
};

class TwitterButton final : public LinkButton {
 protected:
  [[nodiscard]] std::string pick(const Links& links) const override;
  [[nodiscard]] std::string fallback_label() const override { return "t"; }
};

// Another game of the maker: one of five pictures, picked when the menu
// opens, drawn flat (no shadow) at the button's scale.
class PromoLogoButton final : public LinkButton {
 public:
  static constexpr int kPictures = 5;
  void draw(Canvas& canvas) override;

 protected:
  void on_create() override;
  [[nodiscard]] std::string pick(const Links& links) const override;
  [[nodiscard]] std::string fallback_label() const override { return "PROMO"; }
};

// Forgets the consent answer and asks the question again.
class SettingsButton final : public CommonButton {
 protected:
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "PRIVACY"; }
};

// The game services' two screens. Both post when the menu shows them and
// again before opening their screen; they chime as they are let go rather
// than as they are pressed.
class LeaderboardsButton final : public ScrollRightButton {
 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "RANKS"; }
};

class AchievementsButton final : public ScrollRightButton {
 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "AWARDS"; }
};

}  // namespace hopland
