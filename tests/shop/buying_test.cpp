// Buying with coins: enough and too few coins, the exact balance, the
// question's id, a foreign answer, selecting what is owned, a tap at the
// end of a drag, and the preview falling back after a no.
#include <gtest/gtest.h>

#include <algorithm>

#include "shop_world.hpp"

namespace hopland {
namespace {

using test::ShopWorld;

std::string ask(const std::string& text) { return "AskQuestion 1 " + text; }

TEST(Buying, AYesPaysMarksOwnedAndSelects) {
  ShopWorld w;
  w.seed(save_key::money, 800);
  w.start();
  Buy& b = w.buy(1);  // the classic hat, 500
  EXPECT_EQ(b.price, 500);
  w.tap(b);
  EXPECT_EQ(w.dialog_calls(),
            std::vector<std::string>{ask("Do you want to buy this hat for 500 coins?")});
  EXPECT_EQ(b.hat_question, 1);
  EXPECT_EQ(w.read(save_key::money), 800) << "nothing is paid before the answer";
  w.answer(true);
  EXPECT_EQ(w.read(save_key::money), 300);
  EXPECT_EQ(w.read(save_key::hat_owned(1)), 1);
  EXPECT_EQ(w.read(save_key::hat), 1);
  EXPECT_EQ(b.hat_question, -1);
  w.frames(1);
  EXPECT_EQ(b.price, 0) << "owned now";
  EXPECT_EQ(b.selected, 1);
  EXPECT_EQ(w.preview().hat, 1);
}

TEST(Buying, AnExactBalanceBuysAndLeavesNothing) {
  ShopWorld w;
  w.seed(save_key::money, 1000);
  w.start();
  w.tap_at(1240, 72);  // the suits tab
  w.tap(w.buy(1));     // santa suit, 1000
  w.answer(true);
  EXPECT_EQ(w.read(save_key::money), 0);
  EXPECT_EQ(w.read(save_key::suit_owned(1)), 1);
  EXPECT_EQ(w.read(save_key::suit), 1);
}

TEST(Buying, TooFewCoinsNeitherAsksNorWrites) {
  ShopWorld w;
  w.seed(save_key::money, 499);
  w.start();
  w.tap(w.buy(1));
  EXPECT_TRUE(w.dialog_calls().empty());
  EXPECT_EQ(w.read(save_key::money), 499);
  EXPECT_EQ(w.read(save_key::hat_owned(1)), -999) << "no key written";
  EXPECT_EQ(w.read(save_key::hat), -999);
}

TEST(Buying, ANoOrAForeignAnswerChangesNothing) {
  ShopWorld w;
  w.seed(save_key::money, 5000);
  w.start();
  Buy& b = w.buy(1);
  w.tap(b);
  ASSERT_EQ(b.hat_question, 1);
  // an answer to somebody else's question
  w.game().post_event(AsyncEvent{"DialogAnswered", 999, true, 1, {}});
  w.frames(1);
  EXPECT_EQ(w.read(save_key::money), 5000);
  EXPECT_EQ(b.hat_question, 1) << "still waiting for its own answer";
  w.answer(false);
  EXPECT_EQ(w.read(save_key::money), 5000);
  EXPECT_EQ(w.read(save_key::hat_owned(1)), -999);
  EXPECT_EQ(b.hat_question, -1);
  // the same id again is no longer its answer
  w.game().post_event(AsyncEvent{"DialogAnswered", 1, true, 1, {}});
  w.frames(1);
  EXPECT_EQ(w.read(save_key::money), 5000);
}

TEST(Buying, OnlyTheButtonThatAskedTakesTheAnswer) {
  ShopWorld w;
  w.seed(save_key::money, 5000);
  w.start();
  w.tap(w.buy(1));
  w.answer(true);
  EXPECT_EQ(w.read(save_key::hat_owned(1)), 1);
  for (int pos = 2; pos <= 5; ++pos) EXPECT_EQ(w.read(save_key::hat_owned(pos)), -999) << pos;
  EXPECT_EQ(w.read(save_key::money), 4500);
}

TEST(Buying, OwnedAndFreeItemsAreSelectedWithoutAQuestion) {
  ShopWorld w;
  w.seed(save_key::money, 0);
  w.seed(save_key::hat_owned(3), 1);
  w.seed(save_key::hat, 3);
  w.start();
  w.tap(w.buy(3));  // the selected item again
  EXPECT_TRUE(w.dialog_calls().empty());
  EXPECT_EQ(w.read(save_key::hat), 3);
  w.tap(w.buy(0));  // the free basic hat
  EXPECT_TRUE(w.dialog_calls().empty());
  EXPECT_EQ(w.read(save_key::hat), 0);
  w.frames(1);
  EXPECT_EQ(w.buy(0).selected, 1);
  EXPECT_EQ(w.buy(3).selected, 0);
  EXPECT_EQ(w.buy(3).price, 0);
}

TEST(Buying, TheKunaiIsOwnedUnderTheTennisKey) {
  ShopWorld w;
  w.seed(save_key::money, 2000);
  w.start();
  w.tap_at(880, 630);  // the shop switch: skills and powers
  w.tap_at(1240, 72);  // the powers tab
  ASSERT_EQ(shop_page(w.room()), ShopPage::Powers);
  Buy& kunai = w.buy(4);
  EXPECT_EQ(kunai.price, 2000);
  // row 4 sits below the list's window: bring it up first
  w.drag(1000, 650, 50);
  w.frames(30);
  w.tap(kunai);
  EXPECT_EQ(w.dialog_calls(),
            std::vector<std::string>{ask("Do you want to buy this power for 2000 coins?")});
  EXPECT_EQ(kunai.power_question, 1);
  w.answer(true);
  EXPECT_EQ(w.read(save_key::money), 0);
  EXPECT_EQ(w.read("tennis"), 1);
  EXPECT_EQ(w.read("kunai"), -999);
  EXPECT_EQ(w.read(save_key::bullet), 4);
}

TEST(Buying, ATapAtTheEndOfADragNeitherSelectsNorAsks) {
  ShopWorld w;
  w.seed(save_key::money, 5000);
  w.start();
  const Buy& b = w.buy(1);
  const double x = b.x, y = b.y;
  // the finger goes down on the button and the list follows it 40 units
  w.drag(x, y, y - 40, 4);
  EXPECT_LT(w.scroll().offset, -3);
  EXPECT_TRUE(w.dialog_calls().empty());
  EXPECT_EQ(w.read(save_key::hat), -999);
}

TEST(Buying, RowsOutsideTheListWindowDoNotTakeTaps) {
  ShopWorld w;
  w.seed(save_key::money, 5000);
  w.start();
  // row 2 brought up to 569: its lower part shows below the window's bottom at 540
  w.drag(1000, 400, 340, 6);
  w.frames(5);
  Buy& b = w.buy(2);
  ASSERT_EQ(b.y, test::kRowY + 400 - 61);
  w.tap_at(b.x, 590);
  EXPECT_TRUE(w.dialog_calls().empty());
}

TEST(Buying, ButtonsPastThePagesRowsAreNeitherDrawnNorTappable) {
  ShopWorld w;
  w.seed(save_key::money, 99999);
  w.start();
  w.tap_at(1240, 72);  // suits: five rows
  w.drag(1000, 600, 200);
  w.frames(40);
  Buy& extra = w.buy(5);
  EXPECT_FALSE(extra.takes_input());
  EXPECT_TRUE(w.buy(4).takes_input());
  w.show(1, 0);  // the skills page hides every buy button
  for (Buy* b : w.all<Buy>()) EXPECT_FALSE(b->takes_input()) << b->pos;
}

TEST(Preview, AFreshSaveShowsTarboInTheBasicHatAndSuit) {
  ShopWorld w;
  w.start();
  const ShopPlayer& p = w.preview();
  EXPECT_EQ(p.player, 1);
  EXPECT_EQ(p.hat, 0);
  EXPECT_EQ(p.suit, 0);
  EXPECT_EQ(character_name(p.player), "Tarbo");
  // moved from its place to where the figure stands
  EXPECT_EQ(p.x, 169 + ShopPlayer::kMoveX);
  EXPECT_EQ(p.y, 254 + ShopPlayer::kMoveY);
}

// Numbers no item has (a save edited by hand) show the default items, never
// one that costs.
TEST(Preview, SavedIndicesOutsideTheirRangesShowTheDefaultItems) {
  ShopWorld w;
  w.seed(save_key::player, -1e300);
  w.seed(save_key::hat, 1e300);
  w.seed(save_key::suit, 3.75);
  w.seed(save_key::bullet, 7);
  w.start();
  const ShopPlayer& p = w.preview();
  EXPECT_EQ(p.player, 1);
  EXPECT_EQ(p.hat, 0);
  EXPECT_EQ(p.suit, 0);
  EXPECT_EQ(p.bullet, 0);
  w.frames(2);  // and it draws
}

TEST(Preview, ATriedOnHatNotBoughtFallsBackToTheSavedOne) {
  ShopWorld w;
  w.seed(save_key::money, 20000);
  w.seed(save_key::hat_owned(2), 1);
  w.seed(save_key::hat, 2);
  w.start();
  // the samurai hat (row 5): up the list, try it on, ask to buy, say no
  w.drag(1000, 700, 0, 5);
  w.frames(60);
  ASSERT_EQ(w.scroll().offset, -780);
  Hat* samurai = nullptr;
  for (Hat* h : w.all<Hat>())
    if (h->hat == 5) samurai = h;
  ASSERT_NE(samurai, nullptr);
  w.tap(*samurai);
  EXPECT_EQ(w.preview().hat, 5);
  EXPECT_EQ(w.read(save_key::hat), 2) << "trying on saves nothing";
  w.tap(w.buy(5));
  w.answer(false);
  EXPECT_EQ(w.preview().hat, 2);
}

TEST(Preview, ChoosingVarnAndLeavingStoresTheCharacterOnly) {
  ShopWorld w;
  w.seed(save_key::hat, 3);
  w.seed(save_key::suit, 2);
  w.start();
  auto& varn = w.first<ShopCharacter<2>>();
  w.audio().take_started();
  w.tap(varn);
  EXPECT_EQ(w.preview().player, 2);
  const auto sounds = w.audio().take_started();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx_coin"), 1) << "one click, not two";
  EXPECT_EQ(w.read(save_key::player), -999) << "the choice is saved on leaving";
  w.tap(w.first<ShopExit>());
  EXPECT_EQ(w.read(save_key::player), 2);
  EXPECT_EQ(w.read(save_key::hat), 3);
  EXPECT_EQ(w.read(save_key::suit), 2);
  EXPECT_TRUE(w.room().exists(Kind::Transition));
}

}  // namespace
}  // namespace hopland
