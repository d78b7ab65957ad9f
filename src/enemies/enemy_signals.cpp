#include "enemies/enemy_signals.hpp"

#include "platform/room.hpp"
#include "player/named_fields.hpp"

namespace hopland {

namespace {
constexpr double kShotHop = -2;
}  // namespace

void enemy_shot_hit(Instance& enemy, double power, double shot_x) {
  write_field(enemy, "hp", read_field(enemy, "hp").value_or(0) - power);
  write_field(enemy, "hsp", 0);
  write_field(enemy, "vsp", kShotHop);
  write_field(enemy, "gotodir", enemy.x < shot_x ? 1 : -1);
}

void kill_active_enemies(Room& room) {
  for (Instance* enemy : room.all(Kind::Enemy)) {
    write_field(*enemy, "death", 1);
    write_field(*enemy, "dead", 1);
  }
}

std::vector<Instance*> enemy_pictures(Room& room) {
  std::vector<Instance*> out;
  const auto death_type = room.game().types().find("EnemyDeath");
  for (Instance* inst : room.everything()) {
    if (!inst->active() || inst->removed() || !inst->visible) continue;
    if (inst->is(Kind::Enemy) || (death_type && inst->type() == *death_type)) out.push_back(inst);
  }
  return out;
}

}  // namespace hopland
