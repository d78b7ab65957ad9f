/*
 * Keeps the player's settings while the settings screen is open and is the one place where its
 * buttons change them. create() loads the settings and makes the buttons of all three pages at
 * once; show_page then switches pages by setting which of them are visible. A button's release
 * comes back here as a call that changes settings_ and ends in keep(), which saves and applies the
 * result. Rebinding takes longer: start_capture creates a KeyCapture, bind_key or bind_pad takes
 * the new input, and capture_ended allows the next capture.
 */
#include "frontend/settings_panel.hpp"

#include <cmath>

#include "core/created_types.hpp"
#include "core/save_access.hpp"
#include "frontend/credits.hpp"
#include "frontend/key_capture.hpp"
#include "frontend/settings_buttons.hpp"
#include "platform/audio.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr Color kInk{43, 29, 46};  // the outline plum: labels on the cream card
constexpr Color kSoftInk{117, 108, 134};
constexpr Color kBarOn{255, 154, 46};    // orange
constexpr Color kBarOff{238, 217, 180};  // the card's shadow tone
constexpr Color kBoard{43, 29, 46};
constexpr int kBarSegments = 10;
constexpr double kBarLeft = 500, kBarRight = 720, kBarHeight = 26;

constexpr const char* kOptionLabels[SettingsPanel::kOptionCount + 1] = {
    "MUSIC", "EFFECTS", "TOUCH SIZE", "TOUCH OPACITY", "REDUCE FLASHING"};
constexpr const char* kPageTitles[SettingsPanel::kPages] = {"SETTINGS", "CONTROLS", ""};

// Rounds before the cut to int, because a product can fall just short: 0.29 * 100 is
// 28.999999999999996 in a double and would show as 28%.
std::string percent(double v) {
  return std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
}

// The page is set after create has returned, so a button's own creation code can't rely on it. The
// reference lets the caller fill in the remaining fields.
template <class T>
T& make(Room& room, double x, double y, double page) {
  auto& b = room.create<T>(x, y);
  b.page = page;
  return b;
}
}  // namespace

void SettingsPanel::create() {
  frame_speed = 0;
  settings_ = saved_player_settings(game());
  make_buttons();
}

void SettingsPanel::fields(FieldVisitor& v) { v.field("page", page); }

void SettingsPanel::make_buttons() {
  Room& r = room();
  // Page -1 belongs to no single page; show_page takes a negative page to mean every page but the
  // credits.
  for (int p = 0; p < kPages; ++p) make<SettingsTab>(r, kTabX[p], kTabY, -1).shows = p;
  for (int o = 0; o < kOptionCount; ++o)
    for (int dir : {-1, 1}) {
      auto& step = make<SettingsStep>(r, dir < 0 ? kMinusX : kPlusX, kOptionRowY[o], kOptions);
      step.option = o;
      step.steps = dir;
    }
  // kOptionCount is 4, the index of the fifth row (y 464), which comes after the four rows with
  // steps.
  make<FlashingToggle>(r, kValueX, kOptionRowY[kOptionCount], kOptions);
  for (int a = 0; a < kPlayActionCount; ++a)
    for (int pad = 0; pad < 2; ++pad) {
      auto& cell = make<BindingCell>(r, pad ? kPadCellX : kKeyCellX, kBindingRowY[a], kControls);
      cell.action = a;
      cell.pad = pad;
    }
  make<RestoreControls>(r, 480, kRestoreY, kControls);
  make<CloseCredits>(r, kCloseX, kCloseY, kCredits);
}

// Applies the starting page to the buttons and to the Credits block, which the panel doesn't make
// itself.
void SettingsPanel::room_start() { show_page(static_cast<int>(page)); }

void SettingsPanel::show_page(int p) {
  // Clamped because draw() uses page as an array index: show_page(5) opens page 2, the credits.
  page = std::clamp(p, 0, kPages - 1);
  for (Instance* inst : room().everything()) {
    if (auto* b = dynamic_cast<SettingsPanelButton*>(inst)) {
      // the tabs stand on every page but the credits, which needs the height
      b->visible = b->page < 0 ? page != kCredits : b->page == page;
      // A hidden button takes no input, so it must not keep the highlight either.
      if (!b->visible) b->focused = 0;
    }
    if (auto* c = dynamic_cast<Credits*>(inst)) c->visible = page == kCredits;
  }
}

// Every change of settings_ after loading ends here. The save, the audio and the input are each
// handed the new values; a setter that skipped this would change just what the card shows.
void SettingsPanel::keep() {
  write_player_settings(save_store(*this), settings_);
  apply_sound_settings(audio(), settings_);
  input().set_bindings(settings_.bindings);
}

// A number other than the first three reads as the touch opacity, whereas step_option ignores a
// number it doesn't know.
double SettingsPanel::option_value(int option) const {
  switch (option) {
    case kMusic:
      return settings_.music_volume;
    case kEffects:
      return settings_.effects_volume;
    case kTouchSize:
      return settings_.touch_size;
    default:
      return settings_.touch_opacity;
  }
}

std::string SettingsPanel::option_text(int option) const { return percent(option_value(option)); }

void SettingsPanel::step_option(int option, int steps) {
  using S = PlayerSettings;
  switch (option) {
    case kMusic:
      settings_.music_volume = step_setting(settings_.music_volume, steps, S::kVolumeStep, 0, 1);
      break;
    case kEffects:
      settings_.effects_volume =
          step_setting(settings_.effects_volume, steps, S::kVolumeStep, 0, 1);
      break;
    case kTouchSize:
      settings_.touch_size = step_setting(settings_.touch_size, steps, S::kTouchSizeStep,
                                          S::kTouchSizeMin, S::kTouchSizeMax);
      break;
    case kTouchOpacity:
      settings_.touch_opacity = step_setting(settings_.touch_opacity, steps, S::kTouchOpacityStep,
                                             S::kTouchOpacityMin, S::kTouchOpacityMax);
      break;
    default:
      // Leaves before keep(), so an unknown option writes nothing.
      return;
  }
  keep();
}

void SettingsPanel::toggle_flashing() {
  // A stored value other than 1 counts as off, so the first press turns it to 1.
  settings_.reduce_flashing = settings_.reduce_flashing == 1 ? 0 : 1;
  keep();
}

void SettingsPanel::restore_default_controls() {
  // Replaces the bindings alone; volumes, touch settings and the flashing choice stay.
  settings_.bindings = ControlBindings{};
  keep();
}

void SettingsPanel::start_capture(PlayAction action, bool pad) {
  // One capture at a time: until capture_ended() sets the action back to -1, further requests are
  // dropped and no second KeyCapture is created.
  if (capture_action_ >= 0) return;
  capture_action_ = static_cast<int>(action);
  capture_pad_ = pad;
  // The cast is unchecked, so the type created under kKeyCapture has to be a KeyCapture. Its
  // action and pad are filled in after its creation.
  auto& c = static_cast<KeyCapture&>(room().create(created_type::kKeyCapture, x, y));
  c.action = capture_action_;
  c.pad = pad ? 1 : 0;
}

bool SettingsPanel::waiting_for(PlayAction action, bool pad) const {
  // With no capture running the action is -1, which matches none as long as the PlayAction values
  // aren't negative. That is why capture_ended() can leave capture_pad_ as it was.
  return capture_action_ == static_cast<int>(action) && capture_pad_ == pad;
}

bool SettingsPanel::bind_key(PlayAction action, KeyCode code) {
  // A refused key returns before keep() and leaves capture_action_ set, so the cell goes on
  // waiting until capture_ended().
  if (!settings_.bindings.bind_key(action, code)) return false;
  keep();
  return true;
}

bool SettingsPanel::bind_pad(PlayAction action, int button) {
  if (!settings_.bindings.bind_pad(action, button)) return false;
  keep();
  return true;
}

void SettingsPanel::capture_ended() { capture_action_ = -1; }

void SettingsPanel::draw(Canvas& canvas) {
  if (sprite != kNoSprite) {
    canvas.sprite(sprite, 0, x, y);
  } else {
    canvas.rect(Box{x - 330, y - 226, x + 330, y + 262}, Color{255, 244, 220});
  }
  // page indexes the table directly and has to be 0, 1 or 2. The credits have an empty title, so
  // nothing is written there.
  const std::string title = kPageTitles[static_cast<int>(page)];
  if (!title.empty())
    canvas.shadowed_text("font_large", title, x, y - 230, HAlign::Center, VAlign::Middle, 1, 0.8,
                         kWhite, kInk);
  if (page == kOptions) draw_options(canvas);
  if (page == kControls) draw_controls(canvas);
  if (page == kCredits) canvas.rect(Box{x - 315, y - 196, x + 315, y + 252}, kBoard);
}

void SettingsPanel::draw_options(Canvas& canvas) const {
  // Runs to kOptionCount inclusive, since the flashing row has a label but no value in the loop
  // below.
  for (int o = 0; o <= kOptionCount; ++o)
    canvas.text("font_main", kOptionLabels[o], kLabelX, kOptionRowY[o], HAlign::Left,
                VAlign::Middle, kInk);
  for (int o = 0; o < kOptionCount; ++o) {
    const double cy = kOptionRowY[o];
    if (o == kMusic || o == kEffects) {
      // ten segments, lit up to the volume
      const double lit = std::lround(option_value(o) * kBarSegments);
      // 220 / 10 gives 22 for each segment; 2 off either side leaves a bar of 18 and a gap of 4,
      // the first from 502 to 520.
      const double w = (kBarRight - kBarLeft) / kBarSegments;
      for (int i = 0; i < kBarSegments; ++i) {
        const Box seg{kBarLeft + i * w + 2, cy - kBarHeight / 2, kBarLeft + (i + 1) * w - 2,
                      cy + kBarHeight / 2};
        canvas.rect(seg, i < lit ? kBarOn : kBarOff);
        canvas.rect(seg, kInk, 1, true);
      }
      continue;
    }
    canvas.text("font_numbers", option_text(o), kValueX, cy, HAlign::Center, VAlign::Middle, kInk);
  }
}

void SettingsPanel::draw_controls(Canvas& canvas) const {
  canvas.text("font_small", "KEYBOARD", kKeyCellX, kHeaderY, HAlign::Center, VAlign::Middle,
              kSoftInk);
  canvas.text("font_small", "PAD", kPadCellX, kHeaderY, HAlign::Center, VAlign::Middle, kSoftInk);
  for (int a = 0; a < kPlayActionCount; ++a)
    canvas.text("font_main", action_label(kPlayActions[a]), kLabelX, kBindingRowY[a], HAlign::Left,
                VAlign::Middle, kInk);
}

}  // namespace hopland
