/*
 * Keeps sprites in a vector indexed by id, beside a map from name to id. Nothing is removed, so
 * ids stay valid.
 */
#include "platform/sprite.hpp"

namespace hopland {

SpriteId SpriteBank::add(Sprite sprite) {
  if (auto it = by_name_.find(sprite.name); it != by_name_.end()) {
    // Ids already handed out now reach the new sprite.
    sprites_[it->second] = std::move(sprite);
    return it->second;
  }
  const SpriteId id = size();
  by_name_.emplace(sprite.name, id);
  sprites_.push_back(std::move(sprite));
  return id;
}

std::optional<SpriteId> SpriteBank::find(const std::string& name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) return std::nullopt;
  return it->second;
}

SpriteId SpriteBank::id(const std::string& name) const { return find(name).value_or(kNoSprite); }

}  // namespace hopland
