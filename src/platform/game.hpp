#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/frame_source.hpp"
#include "platform/platform_info.hpp"
#include "platform/random.hpp"
#include "platform/room_layout.hpp"
#include "platform/sprite.hpp"
#include "platform/tween.hpp"
#include "platform/type_registry.hpp"

namespace hopland {

class Room;

// Everything the game runs on, handed in by whoever starts it (the window,
// the headless runner, a test).
struct GameServicesBundle {
  Audio* audio = nullptr;
  Clock* clock = nullptr;
  Dialogs* dialogs = nullptr;
};

struct GameSetup {
  std::filesystem::path data_dir;
  std::filesystem::path save_dir;
  PlatformInfo platform;
  std::uint64_t seed = 1;
  // Room names in room order; a room's layout is data_dir/rooms/<name>.tmj
  // unless room_files names another file for it.
  std::vector<std::string> room_order;
  std::vector<std::pair<std::string, std::filesystem::path>> room_files;
};

// The runtime: one live room, the frame loop, and the machine's facilities.
class Game final : public FrameSource {
 public:
  Game(GameSetup setup, TypeRegistry types, SpriteBank sprites, GameServicesBundle services);
  ~Game() override;

  // --- rooms ---
  // Builds and starts a room now; false (and an error) when its layout is bad.
  bool start_room(const std::string& name);
  // Builds and starts a room from a layout already in memory (tests).
  bool start_layout(const RoomLayout& layout);
  // Asks for a room change at the end of this frame; the first request of a
  // frame wins. The current room's name restarts it.
  void goto_room(const std::string& name);
  void restart_room();
  // Where a room's data may arrive after the game has started (a browser's
  // page loads each world in the background), `arrived` says whether a
  // room's data is there. A change to a room that has not arrived waits:
  // the current room stands still and the frame shows only a plain
  // "Loading…" until it arrives. Without it, every room is there.
  void set_room_arrival(std::function<bool(const std::string& room)> arrived) {
    room_arrived_ = std::move(arrived);
  }
  // Where that data has stopped coming (the page lost its connection), the
  // waiting screen says so, and the player's next key, pad button or tap
  // there calls `retry` once and shows "Loading…" again. Null: it is coming.
  void set_arrival_failed(std::function<void()> retry) { arrival_retry_ = std::move(retry); }
  [[nodiscard]] bool arrival_failed() const { return arrival_retry_ != nullptr; }
  // The room the game waits for, if any.
  [[nodiscard]] const std::optional<std::string>& waiting_for() const { return waiting_room_; }
  [[nodiscard]] std::optional<std::string> next_room_name() const;
  [[nodiscard]] bool has_room() const { return room_ != nullptr; }
  [[nodiscard]] Room& room() const { return *room_; }
  [[nodiscard]] const std::vector<std::string>& room_order() const { return setup_.room_order; }
  [[nodiscard]] std::filesystem::path room_file(const std::string& name) const;
  void set_room_file(const std::string& name, const std::filesystem::path& file);
  // Called after every room change, before the room's start events; game
  // code uses it to set up per-room state (such as the phone display).
  std::function<void(Room&)> on_room_built;
  // Called at the end of every frame, told whether the frame changed rooms:
  // parts that batch their work (the save store's writes) act then.
  void add_frame_end_hook(std::function<void(bool room_changed)> hook) {
    frame_end_hooks_.push_back(std::move(hook));
  }

  // --- facilities ---
  [[nodiscard]] const TypeRegistry& types() const { return types_; }
  [[nodiscard]] const SpriteBank& sprites() const { return sprites_; }
  [[nodiscard]] Audio& audio() const { return *services_.audio; }
  [[nodiscard]] const Clock& clock() const { return *services_.clock; }
  [[nodiscard]] Dialogs& dialogs() const { return *services_.dialogs; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] Tweens& tweens() { return tweens_; }
  [[nodiscard]] const PlatformInfo& platform() const { return setup_.platform; }
  [[nodiscard]] const std::filesystem::path& save_dir() const { return setup_.save_dir; }
  [[nodiscard]] const std::filesystem::path& data_dir() const { return setup_.data_dir; }

  // An answer delivered to every active instance before the next frame.
  void post_event(AsyncEvent event);

  // Leaving for the background: every active instance hears
  // kAppWillEnterBackground at once (a level pauses), then every hook runs
  // (the save is written to the disk). Coming back only tells the
  // instances; a paused level stays paused.
  void app_will_enter_background() override;
  void app_did_enter_foreground() override;
  void on_background(std::function<void()> hook) { background_hooks_.push_back(std::move(hook)); }
  // A call to an outside service, kept for the headless dump.
  void log_call(std::string call);
  [[nodiscard]] std::vector<std::string> take_calls();

  // Drawing can be switched off for a frame (the frame-skip governor).
  void set_drawing_enabled(bool on) { drawing_enabled_ = on; }
  [[nodiscard]] bool drawing_enabled() const { return drawing_enabled_; }
  // Every room starts drawing straight to the display; a room that wants the
  // full-screen intermediate buffer asks for it when it is built.
  void set_use_buffer(bool on) { use_buffer_ = on; }

  // Load and layout errors met so far (the game shows them and goes on).
  [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }
  void report_error(std::string message);

  void quit() { quit_ = true; }
  // True when the game stopped because a room could not be built; a runner
  // then exits with a failure.
  [[nodiscard]] bool stopped_on_error() const { return stopped_on_error_; }

  // Long-lived parts of the game that the runtime does not know, such as the
  // save store or the advertising service, handed in at start-up and reached
  // by type: game.provide(std::make_shared<SaveStore>(dir)); game.get<SaveStore>().
  template <class T>
  void provide(std::shared_ptr<T> part) {
    parts_[std::type_index(typeid(T))] = std::move(part);
  }
  template <class T>
  [[nodiscard]] T* find() const {
    auto it = parts_.find(std::type_index(typeid(T)));
    return it == parts_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  [[nodiscard]] T& get() const {
    T* p = find<T>();
    if (!p) throw std::logic_error(std::string("no ") + typeid(T).name() + " was provided");
    return *p;
  }

  // --- FrameSource ---
  Input& input() override { return input_; }
  void advance_frame() override;
  [[nodiscard]] const Frame& frame() const override { return frame_; }
  [[nodiscard]] int room_speed() const override;
  [[nodiscard]] long frame_number() const override { return frame_number_; }
  [[nodiscard]] bool quit_requested() const override { return quit_; }

 private:
  void change_room_now();
  bool build(const std::function<RoomLayout()>& layout);
  [[nodiscard]] bool has_arrived(const std::string& room) const;
  void wait_a_frame();
  void clear_frame(bool drawn, bool use_buffer);
  void draw();
  void draw_waiting();

  GameSetup setup_;
  TypeRegistry types_;
  SpriteBank sprites_;
  GameServicesBundle services_;
  Input input_;
  Random random_;
  Tweens tweens_;
  std::unique_ptr<Room> room_;
  std::optional<std::string> pending_room_;
  std::optional<std::string> waiting_room_;
  std::function<bool(const std::string&)> room_arrived_;
  std::function<void()> arrival_retry_;
  std::vector<AsyncEvent> events_;
  std::vector<std::string> calls_;
  std::vector<std::function<void()>> background_hooks_;
  std::vector<std::string> errors_;
  std::map<std::type_index, std::shared_ptr<void>> parts_;
  std::vector<std::function<void(bool)>> frame_end_hooks_;
  Frame frame_;
  long frame_number_ = 0;
  bool drawing_enabled_ = true;
  bool use_buffer_ = false;
  bool quit_ = false;
  bool stopped_on_error_ = false;
};

}  // namespace hopland
