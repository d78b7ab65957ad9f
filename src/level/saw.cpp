#include "level/saw.hpp"

#include "platform/room.hpp"
#include "roles/enemy.hpp"
#include "roles/hurtable.hpp"

namespace hopland {

namespace {
// Half the length of each bar: the blade's body, inside its teeth.
constexpr double kReach = 48;
// Half the thickness: the bars' corners (34, 34) lie on a circle of about
// the same reach, so the cross never pokes out of the blade.
constexpr double kThickness = 34;
}  // namespace

Box MovingSaw::outline(int which) {
  return which == 0 ? Box{-kReach, -kThickness, kReach, kThickness}
                    : Box{-kThickness, -kReach, kThickness, kReach};
}

void MovingSaw::create() {
  frame_speed = 0;
  contact_kinds = bit(Kind::Enemy) | bit(Kind::Player);
  local_box = outline(outline_);
}

void MovingSaw::step() {
  if (room().overlaps(*this, Kind::Turnaround, xmov, 0)) xmov = -xmov;
  if (room().overlaps(*this, Kind::Turnaround, 0, ymov)) ymov = -ymov;
  x += xmov;
  y += ymov;
  angle += kSpin;
  if (angle >= 360) angle -= 360;
  outline_ = 1 - outline_;
  local_box = outline(outline_);
}

void MovingSaw::contact(Instance& other) {
  // Enemies and the player both die on their own next update.
  if (Hurtable* h = as_hurtable(other)) h->kill();
  if (Enemy* e = as_enemy(other)) e->kill();
}

void MovingSaw::fields(FieldVisitor& v) {
  v.field("spd", spd);
  v.field("xmov", xmov);
  v.field("ymov", ymov);
}

}  // namespace hopland
