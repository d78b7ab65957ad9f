/*
 * Runs the world menus: which world a menu shows, whether it is open, and how a classic run of it
 * begins. The buttons share no state with each other; each works out its world through
 * world_or_room and reads the save for itself. The go button looks up its lock after creation, and
 * its release writes the new run to the save before the transition to the level starts. The arrows
 * lead to the neighbouring menu room, and the panel reads its results once, at creation.
 */
#include "frontend/world_menu.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/level_numbers.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "frontend/menu_transition.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr double kClassicLives = 2;

// A field within 1..kWorldCount wins, then the room's name, then world 1. The result is thus a
// valid world, which WorldButton relies on when it indexes its arrays with w - 1.
int world_or_room(double field, const Instance& self) {
  const int w = static_cast<int>(field);
  if (w >= 1 && w <= kWorldCount) return w;
  const int from_room = world_of_menu_room(self.room().name());
  return from_room > 0 ? from_room : 1;
}

std::string whole_number(double v) {
  char buf[32];
  // The floor comes first because %.0f rounds: 39999.6 would read 40000 while stars_of still
  // withholds the second star.
  std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
  return buf;
}

// The panel's lower band, from its centre: the text and the star row.
constexpr double kTextY = 93;
constexpr double kStarsY = 140;
constexpr double kStarGap = 60;
constexpr int kEmptyStar = 0, kFullStar = 1;
}  // namespace

int world_of_menu_room(std::string_view room) {
  for (int w = 1; w <= kWorldCount; ++w)
    if (room == world_menu_room(w)) return w;
  return 0;
}

bool world_open(const SaveStore& save, int world) {
  if (world <= 1) return true;
  // World 3 reads the key of world 2. A missing key reads as 0, so the world stays locked.
  return save.read_number(save_key::world_completed(world - 1), 0) == 1;
}

// Takes no opening of its own; GoButton::on_release holds one around the call, so that the six
// writes share it.
void start_classic_run(SaveStore& save, int world) {
  save.write_number(save_key::easy, 0);
  save.write_number(save_key::classic, 1);
  save.write_number(save_key::lives, kClassicLives);
  save.write_number(save_key::classic_level, first_level_of_world(world));
  // An earlier run of the world may have left its score and coins behind
  // (a run quit from a level's pause menu keeps them): a new run starts at 0.
  save.write_number(save_key::world_score(world), 0);
  save.write_number(save_key::world_coins(world), 0);
}

// --- GoButton ---

void GoButton::on_create() {
  frame_speed = 0;
  frame = kLockedFrame;
  // Until this countdown ends, open keeps its initial 0 unless a field set it, so an early release
  // does nothing.
  set_countdown(kLookCountdown, 1);
}

void GoButton::countdown(int index) {
  if (index != kLookCountdown) return;
  const int w = world_or_room(world, *this);
  SaveStore& store = save_store(*this);
  SaveStore::Opening save(store);
  open = world_open(store, w) ? 1 : 0;
  frame = open == 1 ? kOpenFrame : kLockedFrame;
}

void GoButton::on_release() {
  // Once a transition exists, a further press must not write the run again or start a second
  // transition.
  if (open != 1 || room().exists(Kind::Transition)) return;
  const int w = world_or_room(world, *this);
  {
    // The enclosing block ends the opening before the transition is started.
    SaveStore& store = save_store(*this);
    SaveStore::Opening save(store);
    start_classic_run(store, w);
  }
  start_menu_transition(*this, level_room(first_level_of_world(w)));
}

void GoButton::draw(Canvas& canvas) { draw_button(canvas); }

std::string GoButton::fallback_label() const { return open == 1 ? "GO" : "LOCKED"; }

void GoButton::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("world", world);
  v.field("open", open);
}

// --- NextPreviousButton ---

ButtonLook NextPreviousButton::look() const {
  ButtonLook l;
  l.rest_scale = 1.5;
  l.pressed_scale = 1.3;
  l.shadow_scale_offset = 0.5;
  l.spin_on_secondary_press = true;
  return l;
}

void NextPreviousButton::on_create() {
  // An exact comparison with 192, which a double holds exactly; an arrow placed at another x
  // becomes a next arrow.
  previous = xstart == kPreviousX ? 1 : 0;
  frame_speed = 0;
  frame = previous == 1 ? kPreviousFrame : kNextFrame;
}

// Goes round at both ends: back from world 1 gives kWorldCount, on from kWorldCount gives 1.
int NextPreviousButton::target_world(int world, bool previous) {
  if (previous) return world <= 1 ? kWorldCount : world - 1;
  return world >= kWorldCount ? 1 : world + 1;
}

void NextPreviousButton::on_release() {
  const int w = world_or_room(world, *this);
  start_menu_transition(*this, world_menu_room(target_world(w, previous == 1)));
}

std::string NextPreviousButton::fallback_label() const { return previous == 1 ? "<" : ">"; }

void NextPreviousButton::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("world", world);
  v.field("previous", previous);
}

// --- WorldButton ---

void WorldButton::on_create() {
  focusable = 0;
  frame_speed = 0;
  SaveStore& store = save_store(*this);
  SaveStore::Opening save(store);
  // Reads the results of all worlds within one opening. Both arrays have six places, so
  // kWorldCount must not exceed 6.
  for (int w = 1; w <= kWorldCount; ++w) {
    completed[w - 1] = save.read_number(save_key::world_completed(w), 0);
    highscore[w - 1] = save.read_number(save_key::world_highscore(w), 0);
  }
  // The picture's frames count from 0, so world 1 shows frame 0.
  frame = shown_world() - 1;
}

int WorldButton::shown_world() const { return world_or_room(world, *this); }

int WorldButton::stars_of(double completed, double highscore) {
  // The highscore counts only for a finished world: 90000 without completion gives no star, 45000
  // with it gives two, and exactly 40000 is enough for the second.
  if (completed != 1) return 0;
  if (highscore >= kThirdStar) return 3;
  if (highscore >= kSecondStar) return 2;
  return 1;
}

void WorldButton::draw(Canvas& canvas) {
  draw_button(canvas);
  const int w = shown_world();
  const double s = std::abs(xscale);
  canvas.shadowed_text("font_main", "Highscore:" + whole_number(highscore[w - 1]), x,
                       y + kTextY * s, HAlign::Center, VAlign::Middle, alpha, s);
  const int filled = stars_of(completed[w - 1], highscore[w - 1]);
  const SpriteId star = sprites().id("world_star");
  for (int i = 0; i < 3; ++i) {
    // i - 1 runs over -1, 0 and 1, so at scale 1 the stars stand at x - 60, x and x + 60.
    const double sx = x + (i - 1) * kStarGap * s;
    const double sy = y + kStarsY * s;
    // Without the star sprite, squares 32 wide at scale 1 stand in, gold for filled and grey for
    // empty.
    if (star == kNoSprite) {
      const Box b{sx - 16 * s, sy - 16 * s, sx + 16 * s, sy + 16 * s};
      canvas.rect(b, i < filled ? Color{255, 210, 63} : Color{117, 108, 134}, alpha);
      continue;
    }
    canvas.sprite(star, i < filled ? kFullStar : kEmptyStar, sx, sy, s, s, 0, kWhite, alpha);
  }
}

void WorldButton::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("world", world);
}

}  // namespace hopland
