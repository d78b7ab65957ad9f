/*
 * Plays the modal dialogs through simulated touch, keyboard and pad input and checks what a
 * Listener placed in the room hears about them. A test starts a room, opens a question or message
 * through dialogs(), feeds input and steps frames, then reads the shared test::heard() list.
 * Giving an answer and hearing it are separate steps, so the tests step frames after asking and
 * again after answering. A GameButton lying under the panel counts the input that gets past it.
 * The last tests cover the addresses that may be opened and how panel text is wrapped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "services/dialog_panels.hpp"
#include "services_fixture.hpp"

namespace hopland {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kQuestion = "Not enough lives! #Do you want to watch a video to revive?";

// The boxes come from the front panel laid out for a 640 by 360 view, the same units the taps use.
// A panel must be open when this is called, and at() throws if it has no button with that index.
Box button_box(test::DialogsGame& g, int index) {
  const auto buttons = g.modals().front()->buttons(640, 360);
  return buttons.at(static_cast<std::size_t>(index)).box;
}

void tap_button(test::DialogsGame& g, int index) {
  const Box b = button_box(g, index);
  g.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// Press and release get a frame of their own, so two calls in a row reach the panel as two
// separate presses. Pad 0 has to be connected first.
void pad_press(test::DialogsGame& g, int button) {
  g.input().pad_button(0, button, true);
  g.frames(1);
  g.input().pad_button(0, button, false);
  g.frames(1);
}

// One way of answering: the name becomes the test's suffix, act gives the input, and yes is the
// answer that must be heard.
struct AnswerCase {
  const char* name;
  std::function<void(test::DialogsGame&)> act;
  bool yes;
};
// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class QuestionAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Two questions are queued and the case under test answers the second. Comparing the heard id with
// the one ask_question returned shows that an answer carries the id of its own question and not
// that of the one before it.
TEST_P(QuestionAnswerTest, TheAnswerArrivesLaterWithTheQuestionsId) {
  test::DialogsGame g;
  g.start({test::place("Listener", 0, 0), test::place("GameButton", 0, 0)});
  // The pad is connected for the touch and keyboard cases too, so one body serves the whole suite.
  g.input().pad_connect(0, true);
  g.frames(1);
  g.dialogs().ask_question("Do you want to buy this hat for 100 coins?");
  const int id = g.dialogs().ask_question(kQuestion);
  // the first question stands in front; answer it with Yes by tapping
  g.frames(1);
  tap_button(g, 0);
  g.frames(1);  // its answer arrives
  ASSERT_EQ(test::heard().size(), 1u);
  // Emptied so that the later count of one covers the second answer alone.
  test::heard().clear();

  ASSERT_TRUE(g.modals().is_open());
  EXPECT_EQ(static_cast<const QuestionPanel*>(g.modals().front())->text(), kQuestion);
  GetParam().act(g);
  g.frames(1);  // the answer arrives before the next frame
  ASSERT_EQ(test::heard().size(), 1u);
  EXPECT_EQ(test::heard()[0].name, "DialogAnswered");
  EXPECT_EQ(test::heard()[0].id, id);
  EXPECT_EQ(test::heard()[0].yes, GetParam().yes);
  EXPECT_FALSE(g.modals().is_open());
  EXPECT_FALSE(input_blocked(g.game()));
  // The counters run from the start of the room, so they also cover the tap that answered the
  // first question.
  auto* button = g.game().room().first_of<test::GameButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->taps + button->keys, 0) << "nothing under the dialog took the input";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QuestionAnswerTest,
    ::testing::Values(AnswerCase{"TouchYes", [](auto& g) { tap_button(g, 0); }, true},
                      AnswerCase{"TouchNo", [](auto& g) { tap_button(g, 1); }, false},
                      AnswerCase{"EnterTakesTheFocusedYes", [](auto& g) { g.key(Key::Enter); },
                                 true},
                      AnswerCase{"RightThenSpace",
                                 [](auto& g) {
                                   // Focus starts on Yes, as the Enter case shows, so Right has to
                                   // move it to No before Space presses the focused button.
                                   g.key(Key::Right);
                                   g.key(Key::Space);
                                 },
                                 false},
                      AnswerCase{"EscapeSaysNo", [](auto& g) { g.key(Key::Escape); }, false},
                      AnswerCase{"PadA", [](auto& g) { pad_press(g, kPadA); }, true},
                      AnswerCase{"PadB", [](auto& g) { pad_press(g, kPadB); }, false},
                      AnswerCase{"PadRightThenA",
                                 [](auto& g) {
                                   pad_press(g, kPadRight);
                                   pad_press(g, kPadA);
                                 },
                                 false},
                      AnswerCase{"StickRightThenA",
                                 [](auto& g) {
                                   // The stick goes back to 0 and gets a frame there before A is
                                   // pressed, so the press meets a settled focus on No.
                                   g.input().pad_axis(0, 0.9);
                                   g.frames(3);  // held: moves once
                                   g.input().pad_axis(0, 0);
                                   g.frames(1);
                                   pad_press(g, kPadA);
                                 },
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The press lands 2 units inside the corner of Yes and the release 2 units inside No. Neither
// button may count that as a tap, or dragging off a button could not cancel it.
TEST(Dialogs, ATapMustPressAndReleaseOnTheSameButton) {
  test::DialogsGame g;
  g.start({test::place("Listener", 0, 0)});
  g.dialogs().ask_question(kQuestion);
  g.frames(1);
  const Box yes = button_box(g, 0), no = button_box(g, 1);
  g.input().pointer_event(1, yes.left + 2, yes.top + 2, true, false);
  g.frames(1);
  g.input().pointer_event(1, no.left + 2, no.top + 2, false, true);
  g.frames(1);
  // a tap outside the buttons does nothing either
  g.tap(2, 2);
  EXPECT_THAT(test::heard(), IsEmpty());
  EXPECT_TRUE(g.modals().is_open());
}

// Enter goes down before the question exists and comes up while it is open. Since focus starts on
// Yes, a press carried over into the panel would be heard as a yes.
TEST(Dialogs, TheKeyThatOpensAQuestionDoesNotAnswerIt) {
  test::DialogsGame g;
  g.start({test::place("Listener", 0, 0)});
  g.input().key_event(Key::Enter, true);
  g.dialogs().ask_question(kQuestion);  // opened by the handler of that very press
  g.frames(1);
  g.input().key_event(Key::Enter, false);
  // An answer is heard a frame after it is given, so two frames leave time for a wrong one to show
  // up.
  g.frames(2);
  EXPECT_THAT(test::heard(), IsEmpty());
  EXPECT_TRUE(g.modals().is_open());
}

TEST(Dialogs, AMessageClosesWithItsOkButtonAndAnswersNothing) {
  test::DialogsGame g;
  g.start({test::place("Listener", 0, 0), test::place("GameButton", 0, 0)});
  g.dialogs().show_message("Sorry, no rewarded video available now!");
  g.frames(1);
  ASSERT_THAT(g.modals().front()->buttons(640, 360), ::testing::SizeIs(1));
  EXPECT_EQ(g.modals().front()->buttons(640, 360)[0].label, "OK");
  EXPECT_TRUE(input_blocked(g.game()));
  tap_button(g, 0);
  EXPECT_FALSE(g.modals().is_open());
  EXPECT_THAT(test::heard(), IsEmpty());
  EXPECT_EQ(g.game().room().first_of<test::GameButton>()->taps, 0);
  // The earlier zero means something because a tap here does reach the GameButton once the message
  // has closed.
  g.tap(100, 100);
  EXPECT_EQ(g.game().room().first_of<test::GameButton>()->taps, 1) << "the game takes taps again";
}

// A room change takes the open question away without a yes or a no, so code that waits for an
// answer must not count on getting one across rooms.
TEST(Dialogs, AQuestionOpenWhenTheRoomChangesGoesUnanswered) {
  test::DialogsGame g;
  g.game().set_room_file("OtherRoom", test::fixture("services/rooms/other_room.tmj"));
  g.start({test::place("Listener", 0, 0)});
  g.dialogs().ask_question(kQuestion);
  g.frames(1);
  g.game().goto_room("OtherRoom");
  g.frames(3);
  EXPECT_FALSE(g.modals().is_open());
  EXPECT_THAT(test::heard(), IsEmpty());
  g.tap(320, 300);  // where the buttons were
  EXPECT_THAT(test::heard(), IsEmpty());
}

TEST(Dialogs, AQuestionAskedWhileTheRoomIsBuiltShowsOnceItStands) {
  test::DialogsGame g;
  g.game().set_room_file("OtherRoom", test::fixture("services/rooms/other_room.tmj"));
  g.start();
  // The capture copies the current hook before the assignment replaces it. The new hook must call
  // prev, or whatever was already set up to run when a room is built would stop running.
  g.game().on_room_built = [prev = g.game().on_room_built, &g](Room& r) {
    g.dialogs().ask_question(kQuestion);
    prev(r);
  };
  g.game().goto_room("OtherRoom");
  g.frames(2);
  ASSERT_TRUE(g.modals().is_open());
  ASSERT_NE(g.modals().screen(), nullptr);
  g.key(Key::Escape);
  ASSERT_EQ(test::heard().size(), 1u);
  EXPECT_FALSE(test::heard()[0].yes);
}

// A refused address is kept out of g.opened and leaves an error that names it.
TEST(Dialogs, OnlyTheConfiguredAddressesAreOpened) {
  test::DialogsGame g;
  g.start();
  g.dialogs().open_url("https://example.com/store");
  g.dialogs().open_url("https://example.com/promo");
  g.dialogs().open_url("https://elsewhere.example/phishing");
  g.dialogs().open_url("");
  EXPECT_THAT(g.opened, ElementsAre("https://example.com/store", "https://example.com/promo"));
  ASSERT_EQ(g.game().errors().size(), 2u);
  EXPECT_THAT(g.game().errors()[0], ::testing::HasSubstr("elsewhere.example"));
}

TEST(PanelText, LongTextsWrapAtSpacesAndKeepTheGamesLineBreaks) {
  // A # is a line break. "Do you want to watch" is exactly 20 characters and stays on one line, so
  // the limit is inclusive, and the space before an existing # is dropped.
  EXPECT_EQ(panel_style::wrap("Not enough lives! #Do you want to watch a video to revive?", 20),
            "Not enough lives!#Do you want to watch#a video to revive?");
  EXPECT_EQ(panel_style::wrap("short", 20), "short");
  EXPECT_EQ(panel_style::wrap("a##b", 20), "a##b");
  // A word longer than the limit is not cut: its 33 characters stay whole on one line and the
  // break comes at the next space.
  EXPECT_EQ(panel_style::wrap("unbreakablewordlongerthanthelimit x", 10),
            "unbreakablewordlongerthanthelimit#x");
}

}  // namespace
}  // namespace hopland
