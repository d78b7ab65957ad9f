/*
 * Answers lookups about the room's instances without changing them. Box and point queries take
 * candidates from the grid and test their current boxes, nearest() and the other kind queries walk
 * that kind's list, and type and id lookups use instances_ itself. Single-result overlap and point
 * queries return the lowest matching id, so the answer does not depend on the grid's visiting
 * order.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/room.hpp"

namespace hopland {

namespace {
// How far another object's handler may have moved an instance within one
// phase before the grid is told; queries look this far beyond their box.
constexpr double kMoveMargin = 64;

bool live(const Instance* i) { return i->active() && !i->removed(); }
}  // namespace

// The offset lets a caller test a move before making it; `self` is left out, as it would often
// overlap its own shifted box.
Instance* Room::overlapping(const Instance& self, Kind kind, double dx, double dy) const {
  return overlapping_box(self.box().moved(dx, dy), kind, &self);
}

Instance* Room::overlapping_box(const Box& box, Kind kind, const Instance* except) const {
  return first_overlapping(box, kind, except, nullptr);
}

Instance* Room::overlapping_if(const Instance& self, Kind kind, double dx, double dy,
                               const std::function<bool(const Instance&)>& accept) const {
  return first_overlapping(self.box().moved(dx, dy), kind, &self, &accept);
}

// Ids are compared before boxes, and `accept` comes last. If 9, 4 and 6 are visited and all match,
// 9 is taken, 4 replaces it and 6 is dropped untested, so `accept` may not see every overlapping
// instance.
Instance* Room::first_overlapping(const Box& box, Kind kind, const Instance* except,
                                  const std::function<bool(const Instance&)>* accept) const {
  Instance* best = nullptr;
  const KindMask want = bit(kind);
  grid_.visit(box, kMoveMargin, [&](Instance* o) {
    if (o == except || !(o->kinds() & want) || !live(o)) return;
    if (best && o->id() >= best->id()) return;
    if (o->box().overlaps(box) && (!accept || (*accept)(*o))) best = o;
  });
  return best;
}

std::vector<Instance*> Room::all_overlapping_box(const Box& box, Kind kind,
                                                 const Instance* except) const {
  std::vector<Instance*> out;
  const KindMask want = bit(kind);
  grid_.visit(box, kMoveMargin, [&](Instance* o) {
    if (o != except && (o->kinds() & want) && live(o) && o->box().overlaps(box)) out.push_back(o);
  });
  // Sorting also puts repeats of one instance side by side, which std::unique needs to drop them.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

Instance* Room::at_point(Kind kind, double px, double py) const {
  Instance* best = nullptr;
  const KindMask want = bit(kind);
  grid_.visit(Box{px, py, px, py}, kMoveMargin, [&](Instance* o) {
    if (!(o->kinds() & want) || !live(o)) return;
    if (best && o->id() >= best->id()) return;
    if (o->box().contains(px, py)) best = o;
  });
  return best;
}

Instance* Room::nearest(Kind kind, double px, double py) const {
  Instance* best = nullptr;
  double best_d = std::numeric_limits<double>::infinity();
  for (Instance* o : by_kind_[static_cast<int>(kind)]) {
    if (!live(o)) continue;
    const double d = std::hypot(o->x - px, o->y - py);
    // The strict test settles ties: with ids 3 and 8 both at distance 5, 3 comes first in the list
    // and stays.
    if (d < best_d) {
      best_d = d;
      best = o;
    }
  }
  return best;
}

// Measured between boxes, whereas nearest() goes by position, so the two can rank instances
// differently.
double Room::distance(const Instance& a, const Instance& b) const {
  return a.box().distance_to(b.box());
}

int Room::count(Kind kind) const {
  const auto& v = by_kind_[static_cast<int>(kind)];
  return static_cast<int>(std::count_if(v.begin(), v.end(), live));
}

Instance* Room::first(Kind kind) const {
  for (Instance* o : by_kind_[static_cast<int>(kind)])
    if (live(o)) return o;
  return nullptr;
}

std::vector<Instance*> Room::all(Kind kind) const {
  std::vector<Instance*> out;
  for (Instance* o : by_kind_[static_cast<int>(kind)])
    if (live(o)) out.push_back(o);
  return out;
}

std::vector<Instance*> Room::everything() const {
  std::vector<Instance*> out;
  out.reserve(instances_.size());
  for (const auto& i : instances_)
    if (!i->removed()) out.push_back(i.get());
  return out;
}

// Compares the exact type, whereas a kind query also matches through parent kinds.
std::vector<Instance*> Room::all_of_type(TypeId type) const {
  std::vector<Instance*> out;
  for (const auto& i : instances_)
    if (i->type() == type && live(i.get())) out.push_back(i.get());
  return out;
}

Instance* Room::find(InstanceId id) const {
  // instances stay in id order: a type change keeps the slot and the id
  auto it = std::lower_bound(instances_.begin(), instances_.end(), id,
                             [](const auto& p, InstanceId v) { return p->id() < v; });
  // Searching 1, 4, 7 for 5 stops at 7, hence the id check. Inactive instances are returned too.
  if (it == instances_.end() || (*it)->id() != id || (*it)->removed()) return nullptr;
  return it->get();
}

}  // namespace hopland
