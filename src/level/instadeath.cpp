#include "level/instadeath.hpp"

#include "roles/hurtable.hpp"

namespace hopland {

namespace {
constexpr double kTile = 64;
}

void Instadeath::create() {
  // A rectangle drawn in the layout replaces this box after creation.
  local_box = Box{0, 0, kTile, kTile};
  contact_kinds = bit(Kind::Player);
}

void Instadeath::contact(Instance& player) {
  if (Hurtable* h = as_hurtable(player)) h->kill();
}

}  // namespace hopland
