/*
 * Builds a complete game around a headless audio device, a hand-driven clock and scripted dialogs,
 * for one operating system and display size. The constructor fills a command line, assembles the
 * game from it and then provides the services; a test next starts a room, steps it with frames and
 * reads or drives it through the accessors. The game is given the addresses of devices that live
 * in the same object, so that object cannot be copied and must outlive the game.
 */
#pragma once
// The whole game in process, as the headless runner builds it, on a given
// operating system and display, with a fresh save of its own: for tests
// that play the real rooms on phones, tablets and the desktop.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_assembly.hpp"
#include "app/headless_audio.hpp"
#include "app/services_setup.hpp"
#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/room.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

struct DisplayShape {
  const char* os;
  int w, h;
};

// The shapes a player meets: 19.5:9 and 20:9 phones, a 16:9 phone, a 4:3
// tablet and the desktop's window.
inline const std::vector<DisplayShape>& display_shapes() {
  static const std::vector<DisplayShape> shapes{{"ios", 2532, 1170},
                                                {"android", 2400, 1080},
                                                {"android", 1920, 1080},
                                                {"android", 2048, 1536},
                                                {"other", 1280, 720}};
  return shapes;
}

// {"ios", 2532, 1170} gives ios_2532x1170. The result also serves as a test parameter name, where
// gtest accepts only letters, digits and underscores.
inline std::string shape_name(const DisplayShape& s) {
  return std::string(s.os) + "_" + std::to_string(s.w) + "x" + std::to_string(s.h);
}

class DisplayGame {
 public:
  explicit DisplayGame(const DisplayShape& shape, const std::string& tag = "")
      : save_dir_(fresh_temp_dir("hopland-display-" + shape_name(shape) + tag + "-")),
        data_dir_(game_exe().parent_path() / "data"),
        audio_(data_dir_) {
    std::filesystem::create_directories(save_dir_);
    cl_.headless = true;
    cl_.os = os_from_name(shape.os);
    cl_.display = {shape.w, shape.h};
    cl_.data_dir = data_dir_;
    cl_.save_dir = save_dir_;
    game_ =
        assemble_game(cl_, data_dir_, save_dir_, GameServicesBundle{&audio_, &clock_, &dialogs_});
    provide_services(*game_, cl_);
  }
  // The game goes before its save directory. The error_code overload matters here: a removal that
  // failed with an exception would end the program, as destructors are noexcept.
  ~DisplayGame() {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(save_dir_, ec);
  }
  DisplayGame(const DisplayGame&) = delete;
  DisplayGame& operator=(const DisplayGame&) = delete;

  bool start(const std::string& room) { return game_->start_room(room); }
  // The file has to be set before start_room, which starts the room it was set for.
  bool start_file(const std::string& room, const std::filesystem::path& file) {
    game_->set_room_file(room, file);
    return game_->start_room(room);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->advance_frame();
  }
  Game& game() { return *game_; }
  Room& room() { return game_->room(); }
  Input& input() { return game_->input(); }
  ScriptedDialogs& dialogs() { return dialogs_; }
  [[nodiscard]] const std::filesystem::path& save_dir() const { return save_dir_; }
  [[nodiscard]] const std::filesystem::path& data_dir() const { return data_dir_; }

  // The dynamic_cast also matches types derived from T, and instances already marked as removed
  // are skipped. The pointers are borrowed from the room, so fetch them again after frames that
  // may remove instances.
  template <class T>
  std::vector<T*> all_of() {
    std::vector<T*> out;
    for (Instance* i : room().everything())
      if (auto* t = dynamic_cast<T*>(i); t && !t->removed()) out.push_back(t);
    return out;
  }
  template <class T>
  T* first_of() {
    auto v = all_of<T>();
    return v.empty() ? nullptr : v.front();
  }

 private:
  std::filesystem::path save_dir_, data_dir_;
  CommandLine cl_;
  HeadlessAudio audio_;
  ManualClock clock_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<Game> game_;
};

}  // namespace hopland::test
