#pragma once
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/headless_audio.hpp"
#include "core/game_state.hpp"
#include "core/save_upkeep.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"
#include "platform/terrain.hpp"
#include "support/scratch_dir.hpp"

namespace hopland::test {

// A game with no window around a room made in the test: register the types
// the test needs, build a layout (or load a fixture file), run frames.
class TestGame {
 public:
  explicit TestGame(const std::function<void(TypeRegistry&)>& register_types,
                    SpriteBank sprites = {}, GameSetup setup = {})
      : audio_(setup.data_dir) {
    TypeRegistry types;
    register_runtime_types(types);
    register_types(types);
    reset_game_state();
    if (setup.save_dir.empty()) {
      save_dir_ = fresh_temp_dir("hopland-test-");
      std::filesystem::create_directories(save_dir_);
      setup.save_dir = save_dir_;
    }
    auto store = std::make_shared<SaveStore>(setup.save_dir);
    game_ = std::make_unique<Game>(std::move(setup), std::move(types), std::move(sprites),
                                   GameServicesBundle{&audio_, &clock_, &dialogs_});
    install_save_store(*game_, store);
  }
  ~TestGame() {
    game_.reset();
    std::error_code ec;
    if (!save_dir_.empty()) std::filesystem::remove_all(save_dir_, ec);
  }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;
  SaveStore& save() { return game_->get<SaveStore>(); }
  const std::filesystem::path& save_dir() const { return save_dir_; }

  Room& start(const RoomLayout& layout) {
    if (!game_->start_layout(layout)) throw std::runtime_error("room did not build");
    return game_->room();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game_->advance_frame();
      clock_.advance(1'000'000 / game_->room_speed());
    }
  }
  Game& game() { return *game_; }
  Room& room() { return game_->room(); }
  Input& input() { return game_->input(); }
  HeadlessAudio& audio() { return audio_; }
  ManualClock& clock() { return clock_; }
  ScriptedDialogs& dialogs() { return dialogs_; }

 private:
  std::filesystem::path save_dir_;
  HeadlessAudio audio_;
  ManualClock clock_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<Game> game_;
};

// The object a lookup found. A test that looks for an object that is not
// there fails with a message naming the place, instead of crashing on a null
// pointer: gtest reports the exception as the test's failure.
template <class T>
T& existing(T* found, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (!found)
    throw std::runtime_error(std::string("the object looked up at ") + file + ":" +
                             std::to_string(line) + " does not exist");
  return *found;
}

// A layout of the given size with objects placed at points.
inline RoomLayout layout(double w, double h, std::vector<PlacedObject> objects = {}) {
  RoomLayout l;
  l.name = "TestRoom";
  l.file = "test-room";
  l.width = w;
  l.height = h;
  l.objects = std::move(objects);
  return l;
}

inline PlacedObject place(const std::string& type, double x, double y, double w = 0, double h = 0,
                          Properties props = {}) {
  PlacedObject o;
  o.type = type;
  o.x = x;
  o.y = y;
  o.width = w;
  o.height = h;
  o.properties = std::move(props);
  return o;
}

}  // namespace hopland::test
