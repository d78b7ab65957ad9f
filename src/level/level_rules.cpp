#include "level/level_rules.hpp"

#include <map>
#include <sstream>

#include "core/created_types.hpp"
#include "platform/kind.hpp"
#include "platform/room.hpp"
#include "roles/enemy.hpp"

namespace hopland {

namespace {

// A piranha waits in a pool below the room, on the block that hides it.
constexpr double kPoolDepth = 256;
bool lives_in_a_pool(const std::string& type) {
  return type == created_type::kPiranha || type == created_type::kEmptyBlock;
}

// A place or a size as a designer typed it: 1920, not 1920.000000.
std::string units(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

LevelFault fault_of(const PlacedObject& o, std::string what) {
  return {o.layout_id, o.name, o.type, std::move(what)};
}

// The layout object an instance was made from: same type, placed where the
// instance still stands before the room's first frame.
const PlacedObject* placed_as(const RoomLayout& layout, const Instance& inst) {
  for (const PlacedObject& o : layout.objects)
    if (o.type == inst.type_name() && o.x == inst.xstart && o.y == inst.ystart) return &o;
  return nullptr;
}

LevelFault fault_at(const RoomLayout& layout, const Instance& inst, const std::string& what) {
  if (const PlacedObject* o = placed_as(layout, inst)) return fault_of(*o, what);
  return {0, "", inst.type_name(), what + " (at " + units(inst.x) + ", " + units(inst.y) + ")"};
}

}  // namespace

const std::map<std::string, int>& flyer_air() {
  // A vulture keeps its height only while its scan finds no ground close
  // below, and a pterosaur or a bat flies at its placed height only with air
  // below it; fireballs fly from the start and spikes hang under the
  // ceilings: they need no ground, only air.
  static const std::map<std::string, int> air{{"Vulture", 48}, {"Pterosaur", 40},    {"Bat", 40},
                                              {"Bat2", 40},    {"AlienFireball", 0}, {"Spike", 0}};
  return air;
}

bool slides_within_room(Room& room, Instance& pickup, double reach) {
  const double x0 = pickup.x, y0 = pickup.y;
  bool kept = true;
  for (int f = 0; pickup.x - x0 < reach && f < 2000; ++f) {
    pickup.step();
    pickup.speed_y += pickup.gravity;
    pickup.x += pickup.speed_x;
    pickup.y += pickup.speed_y;
    if (pickup.y > room.height) {
      kept = false;
      break;
    }
  }
  pickup.x = x0;
  pickup.y = y0;
  pickup.speed_x = pickup.speed_y = pickup.gravity = 0;
  room.moved(pickup);
  return kept;
}

std::vector<LevelFault> layout_faults(const RoomLayout& layout) {
  std::vector<LevelFault> faults;
  std::map<std::string, std::vector<const PlacedObject*>> of;
  for (const PlacedObject& o : layout.objects) of[o.type].push_back(&o);
  for (const char* t : {created_type::kPlayer, created_type::kLevelMusic, created_type::kGoal})
    if (of[t].empty()) faults.push_back({0, "", t, std::string("the level has no ") + t});
  for (const char* t : {created_type::kPlayer, created_type::kLevelMusic})
    for (std::size_t i = 1; i < of[t].size(); ++i)
      faults.push_back(fault_of(*of[t][i], std::string("a second ") + t));
  for (const PlacedObject& o : layout.objects) {
    const double below = lives_in_a_pool(o.type) ? kPoolDepth : 0;
    if (o.x < 0 || o.y < 0 || o.x > layout.width || o.y > layout.height + below)
      faults.push_back(fault_of(
          o, "outside the room (" + units(layout.width) + " x " + units(layout.height) + ")"));
  }
  return faults;
}

std::vector<LevelFault> start_faults(Room& room, const RoomLayout& layout) {
  std::vector<LevelFault> faults;
  for (Instance* e : room.all(Kind::Enemy)) {
    const std::string type = e->type_name();
    if (room.overlaps(*e, Kind::Solid))
      faults.push_back(fault_at(layout, *e, "starts inside the ground"));
    if (e->is(Kind::Piranha)) {
      if (!room.overlaps(*e, Kind::Block, 0, 1))
        faults.push_back(fault_at(layout, *e, "waits on no block in its pool"));
      continue;
    }
    if (auto flyer = flyer_air().find(type); flyer != flyer_air().end()) {
      if (room.overlaps(*e, Kind::Solid, 0, flyer->second))
        faults.push_back(fault_at(
            layout, *e, "flies too low: it needs " + units(flyer->second) + " units of air below"));
      continue;
    }
    // A thrower never moves, so it has no ground test of its own.
    const Enemy* enemy = as_enemy(*e);
    const auto grounded = enemy ? enemy->on_ground() : std::nullopt;
    const bool stands = grounded ? *grounded : room.overlaps(*e, Kind::Solid, 0, 1);
    if (!stands) faults.push_back(fault_at(layout, *e, "stands over a pit at the start"));
  }

  room.activate_all();
  for (Instance* p : room.everything()) {
    const std::string type = p->type_name();
    if ((type == created_type::kExtraLife || type == created_type::kPowerUp) &&
        !slides_within_room(room, *p, kPlacedSlideReach))
      faults.push_back(fault_at(layout, *p, "slides into a pit before the player can catch it"));
    if (type == created_type::kPowerUpBrick) {
      Instance& candy = room.create(created_type::kPowerUp, p->x, p->y - 64);
      if (!slides_within_room(room, candy, kReleasedSlideReach))
        faults.push_back(fault_at(layout, *p, "releases a power-up that slides into a pit"));
      room.remove(candy);
    }
  }
  return faults;
}

}  // namespace hopland
