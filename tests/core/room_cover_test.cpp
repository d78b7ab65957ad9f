#include <gtest/gtest.h>

#include "core/register_core_types.hpp"
#include "support/test_game.hpp"

namespace hopland {
namespace {

// The player's activity window switches off whatever lies outside a band
// around the view; the backdrop and the shader markers must stay on however
// far the camera has gone.
TEST(RoomCover, BackdropAndShaderMarkersStayOnFarFromWhereTheyWerePlaced) {
  test::TestGame g(register_core_types);
  g.start(test::layout(20000, 800, {test::place("ShaderBegin", 0, 0), test::place("ScrollingBackdrop", 0, 0),
                                    test::place("ShaderEnd", 0, 0)}));
  Room& room = g.room();
  room.deactivate_all();
  room.activate_region(Box{15000 - 600, -600, 15000 + 2400, 800 + 600});
  for (Instance* i : room.everything()) EXPECT_TRUE(i->active()) << i->type_name();
}

}  // namespace
}  // namespace hopland
