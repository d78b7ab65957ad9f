#pragma once
#include <string>

#include "frontend/button.hpp"
#include "results/pause_menu.hpp"

namespace hopland {

// A button of the pause menu: it covers one action zone of the panel and
// rides along with it. It presses and lets go like every button of the game
// (and the arrows and Enter reach it, so a keyboard or a gamepad can leave
// the menu), but is silent: each action plays its own sound. It takes input
// only while play is paused and its panel has not been resumed from.
class PauseButton : public AnimatedButton {
 public:
  void attach(const PauseMenu& panel) { panel_ = panel.id(); }
  [[nodiscard]] virtual PauseMenu::Zone zone() const = 0;
  [[nodiscard]] ButtonLook look() const override;
  [[nodiscard]] bool takes_input() const override;
  void draw(Canvas& canvas) override;

 protected:
  void on_create() override;
  void on_release() override;
  virtual void act(PauseMenu& panel) = 0;
  [[nodiscard]] virtual std::string label() const = 0;
  [[nodiscard]] std::string fallback_label() const override { return label(); }

 private:
  [[nodiscard]] PauseMenu* panel() const;
  InstanceId panel_ = 0;
};

class PauseResumeButton final : public PauseButton {
 public:
  [[nodiscard]] PauseMenu::Zone zone() const override { return PauseMenu::kResumeZone; }

 protected:
  void on_create() override;
  void act(PauseMenu& panel) override { panel.resume(); }
  [[nodiscard]] std::string label() const override { return "RESUME"; }
};

class PauseRestartButton final : public PauseButton {
 public:
  [[nodiscard]] PauseMenu::Zone zone() const override { return PauseMenu::kRestartZone; }

 protected:
  void act(PauseMenu& panel) override { panel.restart(); }
  [[nodiscard]] std::string label() const override { return "RESTART"; }
};

class PauseControlsButton final : public PauseButton {
 public:
  [[nodiscard]] PauseMenu::Zone zone() const override { return PauseMenu::kControlsZone; }

 protected:
  void act(PauseMenu& panel) override { panel.toggle_controls(); }
  [[nodiscard]] std::string label() const override { return "CONTROLS"; }
};

class PauseMenuButton final : public PauseButton {
 public:
  [[nodiscard]] PauseMenu::Zone zone() const override { return PauseMenu::kMenuZone; }

 protected:
  void act(PauseMenu& panel) override { panel.quit_to_menu(); }
  [[nodiscard]] std::string label() const override { return "MENU"; }
};

}  // namespace hopland
