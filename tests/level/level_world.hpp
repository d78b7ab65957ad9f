#pragma once
// A level as the game builds it: every registered object type and the
// compiled art (so animations run their real length), with a sound device
// that keeps a log of what was played, stopped and re-pitched.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/load_art.hpp"
#include "app/register_types.hpp"
#include "core/game_state.hpp"
#include "core/save_store.hpp"
#include "level/block.hpp"
#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"
#include "support/named_fields.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_game.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

class RecordingAudio final : public Audio {
 public:
  void play(const std::string& s, bool) override {
    log.push_back("play " + s);
    playing[s] = 1;
    pitch_at_play[s] = pitch_of(s);
  }
  [[nodiscard]] bool is_playing(const std::string& s) const override {
    return playing.count(s) > 0;
  }
  void stop(const std::string& s) override {
    log.push_back("stop " + s);
    playing.erase(s);
  }
  void stop_all() override { playing.clear(); }
  void set_master_volume(double v) override { volume = v; }
  [[nodiscard]] double master_volume() const override { return volume; }
  void set_pitch(const std::string& s, double p) override { pitch[s] = p; }
  // Everything since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  // How many times the sound was started since the last take().
  [[nodiscard]] int plays(const std::string& s) const {
    int n = 0;
    for (const auto& e : log) n += e == "play " + s;
    return n;
  }
  [[nodiscard]] double pitch_of(const std::string& s) const {
    auto it = pitch.find(s);
    return it == pitch.end() ? 1 : it->second;
  }

  std::vector<std::string> log;
  std::map<std::string, int> playing;
  std::map<std::string, double> pitch;
  std::map<std::string, double> pitch_at_play;  // the pitch each sound last started at
  double volume = 1;
};

inline std::filesystem::path built_data_dir() { return game_exe().parent_path() / "data"; }

inline const SpriteBank& game_art() {
  static const SpriteBank bank = [] {
    SpriteBank b;
    std::vector<std::string> errors;
    load_game_art(built_data_dir(), b, errors);
    return b;
  }();
  return bank;
}

// Extra types a test adds beside the game's own.
using ExtraTypes = std::function<void(TypeRegistry&)>;

class LevelWorld {
 public:
  explicit LevelWorld(const ExtraTypes& extra = {}) {
    TypeRegistry types;
    register_all_types(types);
    if (extra) extra(types);
    reset_game_state();
    save_dir_ = test::fresh_temp_dir("hopland-level-");
    std::filesystem::create_directories(save_dir_);
    GameSetup setup;
    setup.data_dir = built_data_dir();
    setup.save_dir = save_dir_;
    store_ = std::make_shared<SaveStore>(save_dir_);
    game_ = std::make_unique<Game>(std::move(setup), std::move(types), game_art(),
                                   GameServicesBundle{&audio_, &clock_, &dialogs_});
    game_->provide(store_);
  }
  ~LevelWorld() {
    // the store writes what it still holds when it goes: before the folder does
    game_.reset();
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(save_dir_, ec);
  }
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;

  void save(std::string_view key, double value) {
    SaveStore::Opening o(*store_);
    o.write_number(key, value);
  }
  [[nodiscard]] double saved(std::string_view key, double fallback = -999) {
    SaveStore::Opening o(*store_);
    return o.read_number(key, fallback);
  }

  // A room of the given name (level rooms and menus behave differently).
  Room& start(std::vector<PlacedObject> objects, const std::string& name = "Tutorial1",
              double w = 4000, double h = 2000) {
    RoomLayout l = layout(w, h, std::move(objects));
    l.name = name;
    if (!game_->start_layout(l)) throw std::runtime_error("room did not build");
    return game_->room();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game_->advance_frame();
      clock_.advance(1'000'000 / game_->room_speed());
    }
  }
  void key(Key k, bool down) { game_->input().key_event(k, down); }

  Game& game() { return *game_; }
  Room& room() { return game_->room(); }
  RecordingAudio& audio() { return audio_; }
  Player* player() { return room().first_of<Player>(); }

  std::vector<Instance*> all(const std::string& type) {
    return room().all_of_type(*game_->types().find(type));
  }
  Instance* first(const std::string& type) {
    auto v = all(type);
    return v.empty() ? nullptr : v.front();
  }
  double field(Instance& inst, std::string_view name) { return read_field(inst, name).value(); }
  // Marks a block as struck from below, as the player's head bump does.
  void strike(Instance& block) { write_field(block, "breakbrick", 1); }

 private:
  std::filesystem::path save_dir_;
  RecordingAudio audio_;
  ManualClock clock_;
  ScriptedDialogs dialogs_;
  std::shared_ptr<SaveStore> store_;
  std::unique_ptr<Game> game_;
};

// Ground across the room with its top at `top`.
inline PlacedObject ground(double top, double x = 0, double w = 4000) {
  return place("Solid", x, top, w, 200);
}

}  // namespace hopland::test
