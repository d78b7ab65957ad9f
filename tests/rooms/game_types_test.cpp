// The game's registry as start-up builds it: every type of a kind that
// others act on plays the role that kind implies, and a type that does not
// is refused as it is registered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/register_types.hpp"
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
