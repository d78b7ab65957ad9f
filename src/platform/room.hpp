#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/instance.hpp"
#include "platform/room_layout.hpp"
#include "platform/spatial_grid.hpp"

namespace hopland {

class Game;

// The view: which part of the room is shown, and at what size on the display.
struct View {
  double x = 0, y = 0, w = 640, h = 360;
  // The width the room was laid out for; fitted to a phone, the view shows
  // less of the room (w changes) while this stays.
  double laid_out_w = 640;
  int port_w = 1280, port_h = 720;
  TypeId follow = -1;  // the view keeps the first active instance of this type in sight
  // Where the followed instance stands in the view, as fractions of its
  // width and height from the top-left (the middle unless a room says else).
  double follow_at_x = 0.5, follow_at_y = 0.5;
  // Set once a room's own fitter has shaped the view for the display; the
  // phone display set-up then leaves it as it is.
  bool fitted = false;
  [[nodiscard]] Box box() const { return {x, y, x + w, y + h}; }
  // Where the left edge would stand, following the same instance, had the
  // view its laid-out width: what lives near the followed instance does not
  // depend on the display's shape.
  [[nodiscard]] double laid_out_left(double room_width) const;
};

// The live room: its instances, their grid, the view and the frame phases.
// Instances created during a phase act from the next phase on; removed ones
// are swept when the phase ends.
class Room {
 public:
  // An empty room of the layout's size, view and tiles; place_objects() then
  // makes the layout's objects. The game builds the shell while the room
  // before it still runs, and ends that one before any new object is made.
  Room(Game& game, const RoomLayout& layout);
  ~Room();
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Game& game() const { return *game_; }
  double width = 0, height = 0;
  int speed = 60;
  Color background;
  std::string backdrop;
  View view;
  std::vector<TileLayer> tile_layers;

  // --- creating, changing, removing ---
  // Creates the layout's objects in layout order, each with its properties.
  void place_objects(const RoomLayout& layout);
  Instance& create(TypeId type, double x, double y);
  Instance& create(const std::string& type, double x, double y);  // throws on an unknown name
  template <class T>
  T& create(double x, double y);
  // The instance becomes the new type in place, keeping its id, position,
  // facing, scale, countdowns and every named field both types share, then
  // the new type's creation runs. Returns the new object.
  Instance& change_type(Instance& inst, TypeId type);
  Instance& change_type(Instance& inst, const std::string& type);
  void remove(Instance& inst);
  // Re-files an instance that was moved far by another object's handler.
  void moved(Instance& inst);

  // --- queries: only active, not removed instances take part ---
  // The first (lowest id) instance of the kind overlapping `self` moved by (dx, dy).
  [[nodiscard]] Instance* overlapping(const Instance& self, Kind kind, double dx = 0,
                                      double dy = 0) const;
  [[nodiscard]] bool overlaps(const Instance& self, Kind kind, double dx = 0, double dy = 0) const {
    return overlapping(self, kind, dx, dy) != nullptr;
  }
  [[nodiscard]] Instance* overlapping_box(const Box& box, Kind kind,
                                          const Instance* except = nullptr) const;
  // The same, counting only the instances that `accept` takes.
  [[nodiscard]] Instance* overlapping_if(const Instance& self, Kind kind, double dx, double dy,
                                         const std::function<bool(const Instance&)>& accept) const;
  // Every one, in id order.
  [[nodiscard]] std::vector<Instance*> all_overlapping_box(const Box& box, Kind kind,
                                                           const Instance* except = nullptr) const;
  [[nodiscard]] Instance* at_point(Kind kind, double x, double y) const;
  [[nodiscard]] bool point_in(Kind kind, double x, double y) const {
    return at_point(kind, x, y) != nullptr;
  }
  // Nearest by position (not box); ties go to the lowest id.
  [[nodiscard]] Instance* nearest(Kind kind, double x, double y) const;
  [[nodiscard]] double distance(const Instance& a, const Instance& b) const;
  [[nodiscard]] bool exists(Kind kind) const { return count(kind) > 0; }
  [[nodiscard]] int count(Kind kind) const;
  [[nodiscard]] Instance* first(Kind kind) const;
  // Active instances of the kind, in id order (a copy: safe to create or remove).
  [[nodiscard]] std::vector<Instance*> all(Kind kind) const;
  // Every instance, active or not, in creation order.
  [[nodiscard]] std::vector<Instance*> everything() const;
  [[nodiscard]] std::vector<Instance*> all_of_type(TypeId type) const;
  [[nodiscard]] Instance* find(InstanceId id) const;
  template <class T>
  [[nodiscard]] T* first_of() const;

  // --- switching off and on ---
  void deactivate_all(const Instance* except = nullptr);
  void activate_all();
  void activate_region(const Box& region);
  void deactivate_region(const Box& region, const Instance* except = nullptr);
  void activate_kind(Kind kind);
  void set_active(Instance& inst, bool on);

  // Sends a named notification to every active instance.
  void notify(std::string_view what);

  // --- the frame phases, called by the game's frame loop ---
  void start();  // room start events
  void end();    // room end events
  void deliver(const AsyncEvent& event);
  void run_begin_step();
  void run_countdowns();
  void run_touches(const Input& input);
  void run_step();
  void apply_motion();
  void run_contacts();
  void run_end_step();
  void advance_animations();
  void update_view();
  void draw(Frame& frame);

 private:
  friend class Instance;
  template <class F>
  void run_phase(F&& fn);
  void sweep();
  Instance* first_overlapping(const Box& box, Kind kind, const Instance* except,
                              const std::function<bool(const Instance&)>* accept) const;
  void file(Instance& inst);
  void list_kinds(Instance& inst);
  void unlist_kinds(Instance& inst);
  Instance& adopt(std::unique_ptr<Instance> inst, TypeId type, double x, double y);

  Game* game_;
  std::string name_;
  std::string file_;
  InstanceId next_id_ = 1;
  std::vector<std::unique_ptr<Instance>> instances_;  // creation order
  std::vector<std::unique_ptr<Instance>> retired_;    // replaced by a type change this phase
  std::array<std::vector<Instance*>, static_cast<int>(Kind::Count)> by_kind_;  // id order
  SpatialGrid grid_;
  bool needs_sweep_ = false;
};

}  // namespace hopland

#include "platform/game.hpp"

namespace hopland {
template <class T>
T& Room::create(double x, double y) {
  return static_cast<T&>(create(game_->types().template of<T>(), x, y));
}
template <class T>
T* Room::first_of() const {
  const TypeId t = game_->types().template of<T>();
  for (const auto& inst : instances_)
    if (inst->type() == t && inst->active() && !inst->removed()) return static_cast<T*>(inst.get());
  return nullptr;
}
}  // namespace hopland
