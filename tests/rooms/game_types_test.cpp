// The game's registry as start-up builds it: every type of a kind that
// others act on plays the role that kind implies, and a type that does not
// is refused as it is registered. And the rooms code goes to by name exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/register_types.hpp"
#include "core/created_types.hpp"
#include "core/level_numbers.hpp"
#include "core/room_catalogue.hpp"
#include "platform/type_registry.hpp"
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

// Every type that code creates by name at play time is registered, so a
// misspelt name fails here rather than leaving a fade or a spark out of play.
TEST(GameTypes, EveryTypeCodeCreatesByNameIsRegistered) {
  TypeRegistry types;
  register_all_types(types);
  for (const char* name : created_type::kAll) EXPECT_TRUE(types.find(name).has_value()) << name;
}

}  // namespace
}  // namespace hopland
