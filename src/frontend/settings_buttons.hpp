#pragma once
#include "frontend/button.hpp"

namespace hopland {

class SettingsPanel;

// A button of the settings panel: it shows and takes input only on its
// page, and none takes input while a key capture waits.
class SettingsPanelButton : public CommonButton {
 public:
  double page = 0;  // the panel page it stands on
  [[nodiscard]] bool takes_input() const override;
  void fields(FieldVisitor& v) override;

 protected:
  [[nodiscard]] SettingsPanel* panel() const;
  // Its label over the picture, in the panel's ink (white on a coloured
  // button).
  void draw_label(Canvas& canvas, const std::string& text, bool light, double text_scale = 1) const;
};

// Chooses the panel's page; drawn chosen while its page shows.
class SettingsTab final : public SettingsPanelButton {
 public:
  double shows = 0;  // the page it opens
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_release() override;
};

// One step down (-1) or up (+1) of an option.
class SettingsStep final : public SettingsPanelButton {
 public:
  double option = 0;
  double steps = 1;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_release() override;
};

// "Reduce flashing": on or off.
class FlashingToggle final : public SettingsPanelButton {
 public:
  void draw(Canvas& canvas) override;

 protected:
  void on_release() override;
};

// The key or pad button of one action; pressed, it waits for the new one.
class BindingCell final : public SettingsPanelButton {
 public:
  double action = 0;
  double pad = 0;  // 1: the pad's column
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_release() override;
};

// Every action's key and pad button back to the game's own.
class RestoreControls final : public SettingsPanelButton {
 public:
  void draw(Canvas& canvas) override;

 protected:
  void on_release() override;
};

// Leaves the credits page for the options.
class CloseCredits final : public SettingsPanelButton {
 protected:
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "X"; }
};

}  // namespace hopland
