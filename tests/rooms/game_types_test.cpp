// The game's registry as start-up builds it: every type of a kind that
// others act on plays the role that kind implies, and a type that does not
// is refused as it is registered. And the rooms code goes to by name exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/register_types.hpp"
#include "core/created_types.hpp"
#include "core/level_numbers.hpp"
#include "core/room_catalogue.hpp"
#include "enemies/flyer_table.hpp"
#include "enemies/thrower.hpp"
#include "enemies/walker_table.hpp"
#include "level/level_rules.hpp"
#include "platform/type_registry.hpp"
#include "results/pause_dummy.hpp"
#include "roles/enemy.hpp"
#include "roles/roles.hpp"

namespace hopland {
namespace {

class Imposter final : public Instance {};
class RealEnemy final : public Enemy {};

TEST(GameTypes, EveryTypeOfTheGamePlaysTheRoleOfItsKind) {
  TypeRegistry types;
  EXPECT_NO_THROW(register_all_types(types));
  EXPECT_GT(types.size(), 100);
}

struct KindCase {
  Kind kind;
  const char* role;
};

class RoleOfKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(RoleOfKind, ATypeWithoutTheRoleIsRefusedByName) {
  TypeRegistry types;
  require_roles(types);
  try {
    types.add<Imposter>("Imposter", GetParam().kind);
    FAIL() << "registered";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("Imposter"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().role));
  }
  EXPECT_FALSE(types.find("Imposter"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoleOfKind,
                         ::testing::Values(KindCase{Kind::Player, "Hurtable"},
                                           KindCase{Kind::Enemy, "Enemy"},
                                           KindCase{Kind::Piranha, "Enemy"},
                                           KindCase{Kind::Block, "Strikable"},
                                           KindCase{Kind::EmptyBlock, "Strikable"},
                                           KindCase{Kind::MovingPlatformH, "Carrier"},
                                           KindCase{Kind::MovingPlatformV, "Carrier"},
                                           KindCase{Kind::LevelControl, "PlayMode"}));

TEST(RoleOfKind, TypesRegisteredBeforeTheRuleAreHeldToItToo) {
  TypeRegistry fine, faulty;
  for (TypeRegistry* types : {&fine, &faulty}) {
    types->add<RealEnemy>("RealEnemy", Kind::Enemy);
    types->add<Imposter>("Decoration");  // of no kind: no role asked
  }
  faulty.add<Imposter>("Imposter", Kind::Enemy);
  EXPECT_NO_THROW(require_roles(fine));
  EXPECT_THROW(require_roles(faulty), std::logic_error);
}

}  // namespace
}  // namespace hopland

namespace hopland {
namespace {

// Every room that code goes to by name is one of the game's rooms, so a
// misspelt name fails here rather than when a player presses the button.
TEST(GameRooms, EveryRoomCodeGoesToIsInTheCatalogue) {
  std::vector<std::string> named = {named_room::kStart, named_room::kMenu, named_room::kSettings,
                                    named_room::kShop, named_room::kLevelSelect};
  for (int w = 1; w <= kWorldCount; ++w) named.push_back(world_menu_room(w));
  for (int t = 1; t <= kTutorialCount; ++t) named.push_back(tutorial_room(t));
  for (int i = 1; i <= kLevelRoomCount; ++i) named.push_back(level_room(i));
  const auto& rooms = room_catalogue();
  for (const std::string& name : named)
    EXPECT_NE(std::find(rooms.begin(), rooms.end(), name), rooms.end()) << name;
}

// Every type that code creates, changes an object into or looks for by name
// is registered, so a misspelt name fails here rather than leaving a fade, a
// spark or an enemy's attack out of play. The enemy tables name their own
// forms, projectiles and remains.
TEST(GameTypes, EveryTypeCodeNamesIsRegistered) {
  std::vector<std::pair<std::string_view, std::string>> named;  // where, which
  auto add = [&](std::string_view where, std::string_view name) {
    if (!name.empty()) named.emplace_back(where, std::string(name));
  };
  for (const char* name : created_type::kAll) add("created_type", name);
  for (const WalkerRow& row : walker_table()) add("walker table", row.type);
  for (const FlyerRow& row : flyer_table()) {
    add("flyer table", row.walker.type);
    add("flyer table", row.sting.type);
  }
  for (const AttackWalkerRow& row : attack_walker_table()) {
    add("attack walker table", row.walker.type);
    add("attack walker table", row.attack.type);
  }
  for (const ThrowerRow& row : thrower_table()) {
    add("thrower table", row.type);
    add("thrower table", row.projectile);
    add("thrower table", row.death_form);
  }
  for (const char* name : still_effect_types()) add("still pictures", name);
  for (const auto& [name, air] : flyer_air()) add("flyers' air", name);

  TypeRegistry types;
  register_all_types(types);
  for (const auto& [where, name] : named)
    EXPECT_TRUE(types.find(name).has_value()) << where << ": " << name;
}

}  // namespace
}  // namespace hopland
