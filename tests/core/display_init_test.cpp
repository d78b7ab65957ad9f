#include "core/display_init.hpp"

#include <gtest/gtest.h>

#include "shell_test_support.hpp"

namespace hopland {
namespace {

GameSetup on(OsKind os, int w, int h) {
  GameSetup s = test::shell_setup();
  s.platform = PlatformInfo{os, w, h};
  return s;
}

RoomLayout room_with_display_init() {
  RoomLayout l = test::named_layout("Level1", 2560, 768, {test::place("DisplayInit", 0, 0)});
  l.view.y = 12;
  return l;
}

TEST(DisplayInit, FitsTheViewToA1920By1080PhoneRestingOnTheRoomBottom) {
  test::ShellGame g(on(OsKind::Android, 1920, 1080));
  Room& r = g.start(room_with_display_init());
  EXPECT_DOUBLE_EQ(r.view.w, 640);
  EXPECT_DOUBLE_EQ(r.view.h, 360);
  EXPECT_DOUBLE_EQ(r.view.y, 768 - 360);
  EXPECT_EQ(r.view.port_w, 1920);
  EXPECT_EQ(r.view.port_h, 1080);
}

TEST(DisplayInit, KeepsTheDisplayShapeOnATablet) {
  test::ShellGame g(on(OsKind::IOS, 2048, 1536));
  Room& r = g.start(room_with_display_init());
  EXPECT_DOUBLE_EQ(r.view.w, 640);
  EXPECT_DOUBLE_EQ(r.view.h, 480);
  EXPECT_DOUBLE_EQ(r.view.y, 768 - 480);
}

TEST(DisplayInit, SetsThePhoneUpThroughTheDevice) {
  test::ShellGame g(on(OsKind::IOS, 1920, 1080));
  g.start(room_with_display_init());
  EXPECT_EQ(g.game().take_calls(),
            (std::vector<std::string>{"device.double_tap_as_double_click(false)",
                                      "device.keep_screen_awake(true)"}));
}

TEST(DisplayInit, LeavesTheLayoutsViewOnOtherMachines) {
  test::ShellGame g(on(OsKind::Other, 1920, 1080));
  Room& r = g.start(room_with_display_init());
  EXPECT_DOUBLE_EQ(r.view.h, 360);
  EXPECT_DOUBLE_EQ(r.view.y, 12);
  EXPECT_EQ(r.view.port_w, 1280);
  EXPECT_TRUE(g.game().take_calls().empty());
}

TEST(DisplayInit, AppliesOnlyToTheRoomItIsCreatedIn) {
  test::ShellGame g(on(OsKind::Android, 1920, 1200));
  g.rooms_from("plain.tmj", {"MenuRoom"});
  g.start(room_with_display_init());
  EXPECT_DOUBLE_EQ(g.room().view.h, 400);
  g.go("MenuRoom");
  EXPECT_DOUBLE_EQ(g.room().view.h, 360);
  EXPECT_EQ(g.room().view.port_w, 1280);
}

}  // namespace
}  // namespace hopland
