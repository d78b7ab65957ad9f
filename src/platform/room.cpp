/*
 * Builds a live room from its layout and carries out the changes to its set of instances:
 * creation, type change, removal, and switching off and on. A new instance gets its id and slot,
 * joins the lists by kind and is filed in the grid, and only then runs its own creation handler.
 * Removal flags an instance and takes it off the kind lists at once, but its memory and grid entry
 * last until sweep(), so references held by running handlers stay valid until then.
 */
#include "platform/room.hpp"

#include <algorithm>
#include <cmath>

#include "platform/layout_error.hpp"
#include "platform/layout_properties.hpp"

namespace hopland {

// Undoes the narrowing of the view: with x = 100, w = 480, a laid-out width of 640 and the
// followed point at 0.5, that point is at 340 and the result is 340 - 320 = 20. In a room narrower
// than the laid-out width the upper bound is held at 0, so the clamp's range stays valid and the
// answer is 0.
double View::laid_out_left(double room_width) const {
  if (w == laid_out_w) return x;
  // The followed point stands at follow_at_x of either width; clamped to
  // the room, the narrower view's clamp never binds where the wider one's
  // does not.
  const double followed = x + w * follow_at_x;
  return std::clamp(followed - laid_out_w * follow_at_x, 0.0,
                    std::max(0.0, room_width - laid_out_w));
}

Room::Room(Game& game, const RoomLayout& layout)
    : width(layout.width),
      height(layout.height),
      speed(layout.speed),
      background(layout.background),
      backdrop(layout.backdrop),
      tile_layers(layout.tile_layers),
      game_(&game),
      name_(layout.name),
      file_(layout.file) {
  view.x = layout.view.x;
  view.y = layout.view.y;
  view.w = layout.view.w;
  view.laid_out_w = layout.view.w;
  view.h = layout.view.h;
  view.port_w = layout.view.port_w;
  view.port_h = layout.view.port_h;
  // An empty name leaves view.follow at -1, which update_view() takes as nothing to follow.
  if (!layout.view.follow.empty()) {
    auto t = game.types().find(layout.view.follow);
    if (!t)
      throw LayoutError(file_ + ": the view follows unknown object type '" + layout.view.follow +
                        "'");
    view.follow = *t;
  }
  grid_.reset(width, height);
}

Room::~Room() = default;

void Room::place_objects(const RoomLayout& layout) {
  for (const PlacedObject& obj : layout.objects) {
    auto type = game_->types().find(obj.type);
    if (!type)
      throw LayoutError(file_ + ": object " + std::to_string(obj.layout_id) +
                        " has unknown type '" + obj.type + "'");
    // The creation handler has already run when this returns, so the depth, box and properties
    // assigned below replace what it set.
    Instance& inst = create(*type, obj.x, obj.y);
    const TypeInfo& info = game_->types().get(*type);
    if (!info.depth) inst.depth = obj.depth;
    if (obj.width > 0 && obj.height > 0 && inst.sprite == kNoSprite)
      inst.local_box = Box{0, 0, obj.width, obj.height};
    apply_properties(inst, obj, file_);
    // The box may differ from the one create() filed.
    file(inst);
  }
  sweep();
}

// --- creating, changing, removing -------------------------------------------

Instance& Room::adopt(std::unique_ptr<Instance> owned, TypeId type, double x, double y) {
  const TypeInfo& info = game_->types().get(type);
  Instance& inst = *owned;
  // Ids only grow and new instances go to the back, which keeps instances_ sorted by id; find()
  // depends on that.
  inst.id_ = next_id_++;
  inst.type_ = type;
  inst.kinds_ = info.kind ? with_parents(*info.kind) : 0;
  inst.room_ = this;
  inst.x = inst.xstart = inst.xprevious = x;
  inst.y = inst.ystart = inst.yprevious = y;
  if (info.depth) inst.depth = *info.depth;
  if (!info.sprite.empty()) inst.sprite = game_->sprites().id(info.sprite);
  instances_.push_back(std::move(owned));
  list_kinds(inst);
  return inst;
}

Instance& Room::create(TypeId type, double x, double y) {
  Instance& inst = adopt(game_->types().get(type).make(), type, x, y);
  // Filed before the handler runs so that queries made inside it can find the instance, and again
  // afterwards in case the handler moved it.
  file(inst);
  inst.create();
  if (!inst.removed()) file(inst);
  return inst;
}

Instance& Room::create(const std::string& type, double x, double y) {
  auto t = game_->types().find(type);
  if (!t) throw LayoutError("unknown object type '" + type + "'");
  return create(*t, x, y);
}

namespace {
// Copies every named field of one object into the field of the same name of
// another.
class FieldReader final : public FieldVisitor {
 public:
  std::vector<std::pair<std::string, double>> numbers;
  std::vector<std::pair<std::string, std::string>> strings;
  void field(std::string_view n, double& v) override { numbers.emplace_back(n, v); }
  void field(std::string_view n, std::string& v) override { strings.emplace_back(n, v); }
};
// Matches by name and value type: a number and a string of the same name do not mix, and a field
// only the target has keeps the value it was built with.
class FieldWriter final : public FieldVisitor {
 public:
  explicit FieldWriter(const FieldReader& from) : from_(from) {}
  void field(std::string_view n, double& v) override {
    for (auto& [name, value] : from_.numbers)
      if (name == n) v = value;
  }
  void field(std::string_view n, std::string& v) override {
    for (auto& [name, value] : from_.strings)
      if (name == n) v = value;
  }

 private:
  const FieldReader& from_;
};
}  // namespace

Instance& Room::change_type(Instance& inst, TypeId type) {
  auto it = std::find_if(instances_.begin(), instances_.end(),
                         [&](const auto& p) { return p.get() == &inst; });
  // An object already replaced is no longer in the list, so it is handed back untouched.
  if (it == instances_.end()) return inst;
  const TypeInfo& info = game_->types().get(type);
  std::unique_ptr<Instance> fresh = info.make();
  Instance& n = *fresh;
  FieldReader shared;
  inst.fields(shared);
  FieldWriter writer(shared);
  n.fields(writer);

  n.id_ = inst.id_;
  n.type_ = type;
  n.kinds_ = info.kind ? with_parents(*info.kind) : 0;
  n.room_ = this;
  n.active_ = inst.active_;
  n.x = inst.x, n.y = inst.y, n.xstart = inst.xstart, n.ystart = inst.ystart;
  n.xprevious = inst.xprevious, n.yprevious = inst.yprevious;
  n.speed_x = inst.speed_x, n.speed_y = inst.speed_y, n.gravity = inst.gravity;
  n.xscale = inst.xscale, n.yscale = inst.yscale, n.angle = inst.angle, n.alpha = inst.alpha;
  n.tint = inst.tint;
  // A depth or sprite declared by the new type wins; otherwise the current one carries over.
  n.depth = info.depth ? *info.depth : inst.depth;
  n.visible = inst.visible;
  n.sprite = info.sprite.empty() ? inst.sprite : game_->sprites().id(info.sprite);
  n.mask = inst.mask, n.frame = inst.frame, n.frame_speed = inst.frame_speed;
  n.local_box = inst.local_box;
  n.countdowns = inst.countdowns;
  n.cells_ = inst.cells_;

  unlist_kinds(inst);
  grid_.replace(inst, n, inst.cells_);
  inst.removed_ = true;  // the old object stays alive until the phase ends
  retired_.push_back(std::move(*it));
  *it = std::move(fresh);
  // The new object must be in its slot before create() runs: that handler may create instances,
  // which can reallocate instances_ and invalidate `it`.
  list_kinds(n);
  needs_sweep_ = true;
  n.create();
  if (!n.removed()) file(n);
  return n;
}

Instance& Room::change_type(Instance& inst, const std::string& type) {
  auto t = game_->types().find(type);
  if (!t) throw LayoutError("unknown object type '" + type + "'");
  return change_type(inst, *t);
}

void Room::remove(Instance& inst) {
  // The flag is set before destroyed() runs, so a handler that removes the same instance again
  // stops here instead of recursing.
  if (inst.removed_) return;
  inst.removed_ = true;
  needs_sweep_ = true;
  unlist_kinds(inst);
  inst.destroyed();
}

void Room::moved(Instance& inst) { file(inst); }

void Room::file(Instance& inst) {
  if (inst.removed_ || inst.same_box_as_filed()) return;
  grid_.file(inst, inst.box(), inst.cells_);
  inst.remember_filing();
}

// New instances land at the end, but one that changed type comes back with its old id: 5 joining 2
// and 7 goes between them. first() and nearest() rely on this order.
void Room::list_kinds(Instance& inst) {
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
    if (!(inst.kinds_ & (KindMask{1} << k))) continue;
    auto& v = by_kind_[k];
    auto pos = std::lower_bound(v.begin(), v.end(), inst.id_,
                                [](const Instance* a, InstanceId id) { return a->id() < id; });
    v.insert(pos, &inst);
  }
}

void Room::unlist_kinds(Instance& inst) {
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
    if (!(inst.kinds_ & (KindMask{1} << k))) continue;
    std::erase(by_kind_[k], &inst);
  }
}

void Room::sweep() {
  retired_.clear();
  if (!needs_sweep_) return;
  needs_sweep_ = false;
  // Removed instances leave the grid before they are freed, or its cells would keep dangling
  // pointers.
  for (auto& inst : instances_)
    if (inst->removed_) grid_.unfile(*inst, inst->cells_);
  std::erase_if(instances_, [](const auto& p) { return p->removed_; });
}

// --- switching off and on ----------------------------------------------------

void Room::set_active(Instance& inst, bool on) { inst.active_ = on; }

void Room::deactivate_all(const Instance* except) {
  for (auto& inst : instances_)
    if (inst.get() != except) inst->active_ = false;
}

void Room::activate_all() {
  for (auto& inst : instances_) inst->active_ = true;
}

// Switched-off instances stay filed, so the grid can still find them here.
void Room::activate_region(const Box& region) {
  grid_.visit(region, 0, [&](Instance* inst) {
    if (inst->box().overlaps(region) || region.contains(inst->x, inst->y)) inst->active_ = true;
  });
}

void Room::deactivate_region(const Box& region, const Instance* except) {
  grid_.visit(region, 0, [&](Instance* inst) {
    if (inst != except && (inst->box().overlaps(region) || region.contains(inst->x, inst->y)))
      inst->active_ = false;
  });
}

// The kind lists keep inactive instances too, which is what lets this switch them back on.
void Room::activate_kind(Kind kind) {
  for (Instance* inst : by_kind_[static_cast<int>(kind)]) inst->active_ = true;
}

void Room::notify(std::string_view what) {
  const std::size_t n = instances_.size();
  // Handlers may create instances, so the loop goes by index and stops at the count taken first;
  // the size test covers a list that shrinks meanwhile. Nothing is re-filed or swept here.
  for (std::size_t i = 0; i < n && i < instances_.size(); ++i) {
    Instance& inst = *instances_[i];
    if (inst.active_ && !inst.removed_) inst.notify(what);
  }
}

}  // namespace hopland
