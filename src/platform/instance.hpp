#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"
#include "platform/input.hpp"
#include "platform/kind.hpp"
#include "platform/sprite.hpp"

namespace hopland {

class Room;
class Game;
class Audio;

using InstanceId = std::int64_t;
using TypeId = int;
inline constexpr int kCountdowns = 12;

// An answer that arrives between frames: an advertising event, a dialog
// answer, a game-services reply.
// The operating system's word that the game goes to the background or
// comes back (AsyncEvent names).
inline constexpr const char* kAppWillEnterBackground = "AppWillEnterBackground";
inline constexpr const char* kAppDidEnterForeground = "AppDidEnterForeground";

struct AsyncEvent {
  std::string name;  // "DialogAnswered", "RewardedVideoCompleted", ...
  int id = -1;       // the question's id for dialog answers
  bool yes = false;
  double value = 0;
  std::string text;
};

// Lets generic code (the dump, type changes, layout properties) reach an
// object's named fields without knowing its type.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, double& value) = 0;
  virtual void field(std::string_view name, std::string& value) = 0;
};

// One object in the live room. Game types derive from it and override the
// handlers they need; the frame loop calls them in its fixed order.
class Instance {
 public:
  virtual ~Instance() = default;
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // --- handlers, in the order the frame loop calls them ---
  virtual void create() {}
  virtual void room_start() {}
  virtual void async_event(const AsyncEvent& event) {}
  virtual void begin_step() {}
  virtual void countdown(int index) {}
  virtual void touch_press(const Pointer& pointer) {}
  virtual void touch_release(const Pointer& pointer) {}
  virtual void step() {}
  // Called after motion for every active instance of a kind in contact_kinds
  // whose box overlaps this one.
  virtual void contact(Instance& other) {}
  virtual void end_step() {}
  virtual void animation_end() {}
  virtual void draw(Canvas& canvas);           // in the room; by default the sprite
  virtual void draw_screen(Canvas& canvas) {}  // on the screen layer
  virtual void room_end() {}
  virtual void notify(std::string_view what) {}
  virtual void destroyed() {}  // when removed during play (not when the room ends)
  // Lists the named fields under the names other objects use (hsp, vsp, breakbrick…),
  // for dumps, layout properties and type changes.
  virtual void fields(FieldVisitor& v) {}

  // --- identity ---
  [[nodiscard]] InstanceId id() const { return id_; }
  [[nodiscard]] TypeId type() const { return type_; }
  [[nodiscard]] const std::string& type_name() const;
  [[nodiscard]] KindMask kinds() const { return kinds_; }
  [[nodiscard]] bool is(Kind k) const { return (kinds_ & bit(k)) != 0; }
  [[nodiscard]] bool active() const { return active_; }
  [[nodiscard]] bool removed() const { return removed_; }

  // --- built-in state ---
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  // Built-in motion: the frame loop adds gravity to speed_y, then moves by
  // the speeds, after the per-frame update and before contacts.
  double speed_x = 0, speed_y = 0, gravity = 0;
  double xscale = 1, yscale = 1, angle = 0, alpha = 1;
  Color tint = kWhite;
  double depth = 0;  // larger is drawn further back
  bool visible = true;
  SpriteId sprite = kNoSprite;
  SpriteId mask = kNoSprite;  // collision art; the sprite when unset
  double frame = 0;           // fractional frame index
  double frame_speed = 1;     // frames advanced per game frame
  // A collision box relative to (x, y), before scaling, in place of the art's.
  std::optional<Box> local_box;
  // Kinds whose overlap calls contact().
  KindMask contact_kinds = 0;
  // Touches are tested against the box in screen-layer units, not room units.
  bool touch_on_screen = false;
  std::array<int, kCountdowns> countdowns{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // The collision box in room units: the art's box scaled and mirrored with
  // the drawing scale. Empty when the instance has no art and no local box.
  [[nodiscard]] Box box() const;
  [[nodiscard]] int frame_count() const;
  // Fractional animation speeds add up to whole frames only within rounding
  // (0.4 ten times is 3.9999…), so frame tests allow for that. At a fraction
  // of a frame per game frame a whole frame number comes up on one game
  // frame only: shows_frame is true once per pass of the animation.
  static constexpr double kWholeFrame = 1e-6;
  [[nodiscard]] bool shows_frame(int n) const {
    return frame > n - kWholeFrame && frame < n + kWholeFrame;
  }
  [[nodiscard]] bool reached_frame(int n) const { return frame > n - kWholeFrame; }
  void set_sprite(const std::string& name);  // keeps the frame index
  void set_countdown(int index, int frames) { countdowns.at(index) = frames; }
  void remove();  // deferred: the instance is gone from the next query on

  // --- the world around ---
  [[nodiscard]] Room& room() const { return *room_; }
  [[nodiscard]] Game& game() const;
  [[nodiscard]] Input& input() const;
  [[nodiscard]] Audio& audio() const;
  [[nodiscard]] const SpriteBank& sprites() const;

 private:
  friend class Room;
  InstanceId id_ = 0;
  TypeId type_ = -1;
  KindMask kinds_ = 0;
  Room* room_ = nullptr;
  bool active_ = true;
  bool removed_ = false;
  // Grid cells the instance is filed under: left, top, right, bottom.
  std::array<int, 4> cells_{0, 0, -1, -1};
  // What its box was made of when it was last filed. The room re-files after
  // every handler; most instances have not moved, and this spares them the
  // look at their art and the grid.
  struct FiledFrom {
    double x = 0, y = 0, xscale = 0, yscale = 0;
    SpriteId sprite = kNoSprite, mask = kNoSprite;
    std::optional<Box> local_box;
    bool valid = false;
  };
  FiledFrom filed_from_;
  [[nodiscard]] bool same_box_as_filed() const;
  void remember_filing();
};

}  // namespace hopland
