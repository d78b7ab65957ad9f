/*
 * Notes damage and kill signals on enemies as field values; nothing is removed here.
 */
#include "roles/enemy.hpp"

#include "platform/room.hpp"

namespace hopland {

void Enemy::fields(FieldVisitor& v) {
  v.field("hp", hp);
  v.field("death", death);
  v.field("dead", dead);
  v.field("hsp", hsp);
  v.field("vsp", vsp);
  v.field("gotodir", gotodir);
}

void Enemy::shot_hit(double power, double shot_x) {
  hp -= power;
  hsp = 0;
  vsp = kShotHop;
  // An enemy at x 100 hit by a shot at 140 gets 1; equal positions give -1.
  gotodir = x < shot_x ? 1 : -1;
}

Enemy* as_enemy(Instance& inst) { return dynamic_cast<Enemy*>(&inst); }

void kill_active_enemies(Room& room) {
  for (Instance* inst : room.all(Kind::Enemy))
    if (Enemy* enemy = as_enemy(*inst)) enemy->kill_outright();
}

}  // namespace hopland
