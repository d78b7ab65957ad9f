/*
 * Hands the shared enemy fields to a visitor, each under its own name.
 */
#include "enemies/enemy.hpp"

namespace hopland {

void Enemy::fields(FieldVisitor& v) {
  v.field("hp", hp);
  v.field("death", death);
  v.field("dead", dead);
  v.field("hsp", hsp);
  v.field("vsp", vsp);
  v.field("gotodir", gotodir);
}

}  // namespace hopland
