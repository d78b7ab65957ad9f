#include "core/save_upkeep.hpp"

#include "core/created_types.hpp"
#include "core/player_settings.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr const char* kNoticeType = created_type::kSaveNotice;

void show_notice_if_failing(Game& game, const SaveStore& store) {
  if (!store.saving_fails() || !game.has_room()) return;
  const auto type = game.types().find(kNoticeType);
  if (!type) return;
  Room& room = game.room();
  for (Instance* shown : room.all_of_type(*type))
    if (!shown->removed()) return;
  room.create(*type, room.view.x, room.view.y);
}
}  // namespace

void install_save_store(Game& game, std::shared_ptr<SaveStore> store) {
  game.provide(std::move(store));
  // The player's options are put to work as soon as the game has its save.
  apply_saved_settings(game);
  // The store is looked up each time, so a test may hand the game another.
  game.add_frame_end_hook([&game](bool room_changed) {
    SaveStore* save = game.find<SaveStore>();
    if (save == nullptr || save->is_open()) return;
    if (room_changed) {
      save->flush();
    } else {
      save->end_frame();
    }
    show_notice_if_failing(game, *save);
  });
}

bool flush_save(const Game& game) {
  SaveStore* save = game.find<SaveStore>();
  return save == nullptr || (!save->is_open() && save->flush());
}

}  // namespace hopland
