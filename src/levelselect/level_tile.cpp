/*
 * Sets up the level select's tiles from the save and starts a level when an open one is tapped.
 * One frame after creation, the first countdown to fire sets up all waiting tiles in one pass,
 * converting an older save beforehand if that is due. Each tile gets its room, star key and frame,
 * and an open one also gets its stars. On release, the scroller's offset is compared with the one
 * stored at the press to tell a tap from a drag.
 */
#include "levelselect/level_tile.hpp"

#include <algorithm>
#include <cmath>

#include "core/level_numbers.hpp"
#include "core/room_catalogue.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "frontend/menu_transition.hpp"
#include "levelselect/legacy_progress.hpp"
#include "levelselect/scroll_right.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr int kStarFrames = 4;
// The number sits on the tile's top band; the font is the small one,
// drawn larger, and follows the press like the tile.
constexpr double kNumberAbove = 32;
constexpr double kNumberSize = 1.5;
constexpr double kNumberShadowDrop = 4;

// Fractions are refused as well as numbers out of range, so the casts to int that follow lose
// nothing.
bool valid_level(double level) {
  return level >= 1 && level <= kPlaceholderLevelNumber && level == std::floor(level);
}
}  // namespace

void LevelTile::on_create() {
  frame = kLockedFrame;
  frame_speed = 0;
  set_countdown(kSetUpCountdown, 1);
}

void LevelTile::countdown(int index) {
  // Later tiles find nothing left to set up and get false, so only the tile that ran the
  // conversion starts the second countdown.
  if (index == kSetUpCountdown && set_up_level_tiles(room()))
    set_countdown(kConversionDoneCountdown, 1);
  if (index == kConversionDoneCountdown) {
    SaveStore::Opening save(save_store(*this));
    finish_legacy_conversion(save_store(*this));
  }
}

void LevelTile::set_up(double key_value) {
  set_up_ = true;
  const int n = static_cast<int>(level);
  rm = valid_level(level) ? room_of_level_number(n).value_or("") : "";
  nivel = valid_level(level) ? save_key::star_key(n) : "";
  // 36 follows the last level and is never played.
  unlocked = key_value > 0 && !rm.empty() ? 1 : 0;
  frame = frame_for(level, unlocked == 1);
  // Placed from the tile's present x, so the stars line up even if the list has already moved.
  if (unlocked == 1) room().create<TileStars>(x, y + kStarsBelow).index = key_value;
}

int LevelTile::frame_for(double level, bool open) {
  const int state = open ? kUnlockedFrame : kLockedFrame;
  const auto world =
      valid_level(level) ? world_of_level_number(static_cast<int>(level)) : std::nullopt;
  // World 1 takes frame 2 open and 3 locked, world 2 takes 4 and 5; a level without a world keeps
  // 0 and 1.
  return world ? 2 * *world + state : state;
}

bool set_up_level_tiles(Room& room) {
  std::vector<LevelTile*> tiles;
  for (Instance* inst : room.all(Kind::LevelTile))
    if (auto* t = dynamic_cast<LevelTile*>(inst); t && !t->is_set_up()) tiles.push_back(t);
  if (tiles.empty()) return false;
  std::stable_sort(tiles.begin(), tiles.end(),
                   [](const LevelTile* a, const LevelTile* b) { return a->level < b->level; });

  SaveStore& store = save_store(room.game());
  SaveStore::Opening save(store);
  const bool converting = legacy_conversion_due(store);
  if (converting) convert_legacy_progress(store);
  for (LevelTile* t : tiles) {
    double value = 0;
    if (valid_level(t->level)) {
      const std::string key = save_key::star_key(static_cast<int>(t->level));
      // Tutorial1 is open on a fresh save, and the save says so from now on.
      const bool first = t->level == 1;
      // For any other level a missing key means locked.
      value = save.read_number(key, first ? kStarKeyUnlocked : kStarKeyLocked);
      if (first && value == kStarKeyUnlocked) save.write_number(key, kStarKeyUnlocked);
    }
    t->set_up(value);
  }
  return converting;
}

void LevelTile::on_release() {
  if (unlocked != 1 || rm.empty()) return;
  const auto* scroller = room().first_of<ScrollRight>();
  // Without a scroller the two offsets are equal, and the release counts as a tap.
  const double now = scroller ? scroller->offset : viewx;
  if (std::abs(now - viewx) >= kTapSlack) return;  // the finger dragged the list
  if (room().exists(Kind::Transition)) return;
  {
    SaveStore::Opening save(save_store(*this));
    save.write_number(save_key::easy, 1);
  }
  start_menu_transition(*this, rm);
}

void LevelTile::draw(Canvas& canvas) {
  draw_button(canvas);
  if (unlocked != 1) return;
  const double s = std::abs(xscale);
  const std::string text = std::to_string(static_cast<int>(level));
  const double ty = y - kNumberAbove * s;
  // The shadow goes first so that the number covers it; at scale 1 it lies 4 lower.
  canvas.text("font_small", text, x, ty + kNumberShadowDrop * s, HAlign::Center, VAlign::Middle,
              kTextShadow, alpha, kNumberSize * s);
  canvas.text("font_small", text, x, ty, HAlign::Center, VAlign::Middle, kWhite, alpha,
              kNumberSize * s);
}

std::string LevelTile::fallback_label() const { return unlocked == 1 ? "" : "LOCKED"; }

void LevelTile::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("level", level);
  v.field("rm", rm);
  v.field("nivel", nivel);
  v.field("unlocked", unlocked);
  v.field("viewx", viewx);
}

void TileStars::create() { frame_speed = 0; }

// A key of 1 gives frame 0 and a key of 4 gives frame 3; values beyond either end are held inside
// the strip.
void TileStars::step() { frame = std::clamp(index - 1, 0.0, static_cast<double>(kStarFrames - 1)); }

void LevelExit::on_release() { start_menu_transition(*this, named_room::kMenu); }

}  // namespace hopland
