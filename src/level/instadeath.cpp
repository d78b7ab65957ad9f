#include "level/instadeath.hpp"

#include "player/named_fields.hpp"

namespace hopland {

namespace {
constexpr double kTile = 64;
}

void Instadeath::create() {
  // A rectangle drawn in the layout replaces this box after creation.
  local_box = Box{0, 0, kTile, kTile};
  contact_kinds = bit(Kind::Player);
}

void Instadeath::contact(Instance& player) { write_field(player, "death", 1); }

}  // namespace hopland
