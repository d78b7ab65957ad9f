#pragma once
#include <optional>
#include <string>

#include "frontend/button.hpp"
#include "results/video_offer.hpp"

namespace hopland {

// A button of a result panel: each frame it finds whichever panel stands
// and places itself from the panel's position, so it slides in with it. It
// takes no input once a room change is under way, so a second tap during
// the fade cannot write over what the first decided.
class ResultPanelButton : public CommonButton {
 public:
  struct Offset {
    double dx, dy;
  };
  void step() override;
  [[nodiscard]] bool takes_input() const override;
  // Drawn at the panel's layout scale.
  [[nodiscard]] ButtonLook look() const override;

 protected:
  void on_create() override;
  // Where it stands on the completion panel (true) and on the failure panel.
  [[nodiscard]] virtual Offset offset(bool on_completion_panel) const = 0;

 private:
  void follow_panel();
};

// Back to the level select, or in a classic run to the main menu.
class MenuButton final : public ResultPanelButton {
 protected:
  void on_release() override;
  [[nodiscard]] Offset offset(bool) const override { return {-280, 200}; }
  [[nodiscard]] std::string fallback_label() const override { return "MENU"; }
};

// The level again. In a classic run without lives it asks to watch a video
// to revive, and a "no" ends the run.
class RestartButton final : public ResultPanelButton {
 public:
  static constexpr const char* kQuestion =
      "Not enough lives! #Do you want to watch a video to revive?";
  static constexpr const char* kNoVideo =
      "Sorry, you have no more lives and we don't have more rewarded videos available!";

  std::string question;  // the id of the open question, "" when none

  void async_event(const AsyncEvent& event) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] Offset offset(bool on_completion_panel) const override {
    return on_completion_panel ? Offset{-30, 200} : Offset{220, 200};
  }
  [[nodiscard]] std::string fallback_label() const override { return "RETRY"; }

 private:
  VideoOffer offer_;
};

// The next level in single-level mode (the completion panel only).
class ContinueButton final : public ResultPanelButton {
 public:
  // The room after a finished level: the next tutorial, Level1 after the
  // last tutorial, the next level, and the level select after Level30.
  [[nodiscard]] static std::string next_room(const std::string& finished);

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] Offset offset(bool) const override { return {220, 200}; }
  [[nodiscard]] std::string fallback_label() const override { return "NEXT"; }
};

}  // namespace hopland
