/*
 * Adds the level's hazards and moving pieces to the type registry, giving each a name, a class, in
 * most cases a kind, and a sprite where it has one. Collision tests ask for kinds, so the kind
 * chosen here decides which of them find the object.
 */
#include "level/register_hazard_types.hpp"

#include "level/instadeath.hpp"
#include "level/laser.hpp"
#include "level/laser_switch.hpp"
#include "level/moving_platform.hpp"
#include "level/saw.hpp"
#include "level/spike.hpp"
#include "level/spring.hpp"

namespace hopland {

void register_hazard_types(TypeRegistry& t) {
  t.add<Spring>("Spring", Kind::Spring, std::nullopt, "spring");
  t.add<MovingPlatformH>("MovingPlatformH", Kind::MovingPlatformH, std::nullopt, "moving_platform");
  t.add<MovingPlatformV>("MovingPlatformV", Kind::MovingPlatformV, std::nullopt, "moving_platform");
  t.add<MovingSawH>("MovingSawH", Kind::Hazard, std::nullopt, "saw");
  t.add<MovingSawV>("MovingSawV", Kind::Hazard, std::nullopt, "saw");
  t.add<Instadeath>("Instadeath", Kind::Hazard, std::nullopt, {}, true);
  t.add<Laser>("Laser", Kind::Solid, std::nullopt, "laser");
  t.add<LaserCrash>("LaserCrash", Kind::Hazard, std::nullopt, "laser_crash");
  t.add<DeactivateLaser>("DeactivateLaser", std::nullopt, std::nullopt, "laser_switch");
  // Being Enemy and not Hazard puts it among the kinds a saw's contact reaches.
  t.add<Spike>("Spike", Kind::Enemy, std::nullopt, "spike");
}

}  // namespace hopland
