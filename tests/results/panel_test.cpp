// The result panels: the interstitial cadence, the slide-in, the stars of
// a completed level, the failure's best score, what they show and where
// their buttons stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "results/result_panel.hpp"
#include "results_world.hpp"

namespace hopland {
namespace {

using test::ResultsWorld;

// Runs the failed and completed panels frame by frame and compares their place, stars, saved
// scores, ad calls, sounds and drawn text with values worked out by hand. A test starts a room,
// opens a panel and steps the frames; the number given to open() is how many frames pass before
// the first look, 0 for the untouched start and 300 or more for a panel at rest. The ad and sound
// logs are emptied by reading, so a count covers just the time since the last read. The view is
// 1280 by 720 unless a test replaces it.
int count_of(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST(InterstitialCadence, EveryThirdPanelShowsTheInterstitialWhenOneIsReady) {
  ResultsWorld w("Level3");
  w.start({});
  std::vector<double> counters;
  std::vector<int> shown;
  // The two panels take turns, which shows that they share one counter.
  for (int i = 0; i < 6; ++i) {
    // Set anew in every round, because showing an interstitial uses it up.
    game_state().interstitial_loaded = 1;
    Instance& p = w.open(i % 2 ? "LevelComplete" : "LevelFailed", 1);
    shown.push_back(count_of(w.calls(), "AdService.ShowInterstitial"));
    counters.push_back(game_state().games);
    // Removed, with a frame to take effect, so the next panel opens alone.
    p.remove();
    w.frames(1);
  }
  // The counter goes 1, 2, and on the third panel the ad is shown and it falls back to 0, so the
  // sixth is the next.
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(counters, (std::vector<double>{1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(game_state().interstitial_loaded, 0);  // the one shown is used up
}

TEST(InterstitialCadence, WithoutOneReadyTheCounterGoesOnUntilOneIs) {
  ResultsWorld w("Level3");
  w.start({});
  for (int i = 0; i < 4; ++i) {
    w.open("LevelFailed", 1).remove();
    w.frames(1);
  }
  EXPECT_EQ(game_state().games, 4);
  EXPECT_EQ(count_of(w.calls(), "AdService.ShowInterstitial"), 0);
  game_state().interstitial_loaded = 1;
  // This fifth panel takes the counter to 5 and shows the ad at once. The rule is therefore at
  // least three, not a multiple of three, and an ad that loads late is not held back for another
  // round.
  w.open("LevelComplete", 1);
  EXPECT_EQ(count_of(w.calls(), "AdService.ShowInterstitial"), 1);
  EXPECT_EQ(game_state().games, 0);
  EXPECT_EQ(game_state().interstitial_loaded, 0);
}

TEST(PanelSlideIn, StartsHalfAViewAboveAndComesToRestExactly) {
  ResultsWorld w("Level3");
  Room& room = w.start({});
  // A view away from the origin, so a position that forgot to add the view's corner would fail.
  room.view.x = 300;
  room.view.y = 200;
  auto& panel = static_cast<ResultPanel&>(w.open("LevelFailed", 0));
  EXPECT_DOUBLE_EQ(panel.x, 300 + 640);
  EXPECT_DOUBLE_EQ(panel.y, 200 - 360);
  EXPECT_DOUBLE_EQ(panel.rest_y(), 200 + 360 - 100);
  w.frames(1);
  // One frame covers a twentieth of the way left: from -160 to 460 is 620, so the first step is 31
  // and ends at -129.
  EXPECT_DOUBLE_EQ(panel.y, -160 + (460 - -160) * 0.05);
  w.frames(400);
  // Compared exactly: steps of a twentieth alone only come ever closer, so the panel has to snap
  // to its rest at the end.
  EXPECT_EQ(panel.y, 460);  // landed, not creeping
  // the target follows the view
  room.view.y = 300;
  w.frames(400);
  EXPECT_EQ(panel.y, 560);
}

TEST(CompletionStars, OneStarGrowsFromFrame45OverThirtyFramesWithOneChime) {
  ResultsWorld w("Level3");
  // Neither shoot nor hp is set, which leaves the one star given for finishing.
  w.start({test::place("Hero", 200, 600, 0, 0, {{"shoot", 0.0}, {"hp", 0.0}})});
  auto& panel = static_cast<LevelComplete&>(w.open("LevelComplete", 0));
  EXPECT_EQ(panel.goal_stars, 1);
  // Drops the sounds of the start and the opening, so what is read later is the stars' own.
  w.t().audio().take_started();
  w.frames(44);
  EXPECT_EQ(panel.scale[0], 0);
  w.frames(1);  // frame 45
  // The first of thirty equal steps falls in frame 45 itself, so frame 73 stands at 29/30 and
  // frame 74 at the full size.
  EXPECT_NEAR(panel.scale[0], 1.0 / 30, 1e-12);
  w.frames(28);  // frame 73
  EXPECT_LT(panel.scale[0], 1);
  // Silent through the growth: the chime belongs to the frame in which the star reaches full size,
  // not to its start.
  EXPECT_TRUE(w.t().audio().take_started().empty());
  w.frames(1);  // frame 74: the thirtieth step
  // Thirty additions of 1/30 may miss 1 by a rounding error; the exact comparison asks that the
  // star ends on 1 itself.
  EXPECT_EQ(panel.scale[0], 1);
  EXPECT_EQ(w.t().audio().take_started(), std::vector<std::string>{"sfx_coin"});
  // Long enough to pass frames 90 and 135, where a second and a third star would have begun.
  w.frames(200);
  EXPECT_EQ(panel.scale[0], 1);
  EXPECT_EQ(panel.scale[1], 0);
  EXPECT_EQ(panel.scale[2], 0);
  EXPECT_TRUE(w.t().audio().take_started().empty());
}

TEST(CompletionStars, StarsFollowThePlayersStateAndStart45FramesApart) {
  struct Case {
    double shoot, hp, stars;
  };
  // One star for finishing, one more for shoot and one more for hp, so 1 + 1 + 1 = 3 at best.
  for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{0, 1, 2}, Case{1, 1, 3}}) {
    ResultsWorld w("Level3");
    w.start({test::place("Hero", 200, 600, 0, 0, {{"shoot", c.shoot}, {"hp", c.hp}})});
    auto& panel = static_cast<LevelComplete&>(w.open("LevelComplete", 0));
    EXPECT_EQ(panel.goal_stars, c.stars);
    std::vector<int> started;
    // Counted from 1, so f is the number of frames since the panel opened. The third star starts
    // at 135 and is full at 164, well within 200.
    for (int f = 1; f <= 200; ++f) {
      w.frames(1);
      // A star is noted only when the list holds exactly the stars before it, so each start is
      // recorded once and one out of order would be missed and fail the comparison.
      for (int i = 0; i < 3; ++i)
        if (panel.scale[i] > 0 && static_cast<int>(started.size()) == i) started.push_back(f);
    }
    const std::vector<int> all = {45, 90, 135};
    // The first `stars` entries of the full list; two stars give 45 and 90.
    EXPECT_EQ(started, std::vector<int>(all.begin(), all.begin() + static_cast<int>(c.stars)));
    EXPECT_EQ(count_of(w.t().audio().take_started(), "sfx_coin"), c.stars);
  }
}

TEST(FailureBestScore, RaisedInBothModesNeverLowered) {
  struct Case {
    std::string room;
    bool classic;
    std::string key;
    // The best score saved before, the failed run's score and the best expected after: the greater
    // of the two, so 5000 stays against 4500.
    double stored, score, expected;
  };
  const std::vector<Case> cases = {
      {"Level7", true, save_key::level_best_score(7), 1000, 4500, 4500},
      {"Level7", false, save_key::level_best_score(7), 1000, 4500, 4500},
      {"Level7", true, save_key::level_best_score(7), 5000, 4500, 5000},
      {"Tutorial4", false, save_key::tutorial_best_score(4), 0, 300, 300},
  };
  for (const Case& c : cases) {
    ResultsWorld w(c.room);
    if (c.classic) w.classic();
    w.seed(c.key, c.stored);
    w.start({});
    w.set_run(c.score, 0, 1);
    w.open("LevelFailed", 1);
    EXPECT_EQ(w.read(c.key), c.expected) << c.room;
  }
}

TEST(FailureBestScore, ALowerScoreWritesNothing) {
  ResultsWorld w("Level7");
  w.seed(save_key::level_best_score(7), 5000);
  w.start({});
  w.set_run(100, 0, 1);
  // Taken after the run is set up, so only the panel's opening lies between the two. The whole
  // save is compared, which also catches a change under some other key.
  const auto before = w.t().save().entries();
  w.open("LevelFailed", 1);
  EXPECT_EQ(w.t().save().entries(), before);
}

// --- what the panels show ---

std::vector<DrawTextCmd> texts_of(Game& game) {
  // Copies the commands, so the list stays usable after the game draws its next frame.
  std::vector<DrawTextCmd> out;
  for (const auto& c : game.frame().room)
    if (auto* t = std::get_if<DrawTextCmd>(&c)) out.push_back(*t);
  return out;
}

TEST(PanelDrawing, ScoreAndCoinsInBrownOverLightOrangeReadEveryFrame) {
  ResultsWorld w("Level3");
  w.start({});
  w.set_run(1234, 35, 2);
  Instance& panel = w.open("LevelComplete", 300);
  auto texts = texts_of(w.game());
  // Holds texts by reference, so it searches whatever list is there when it is called, including
  // the one assigned further down. The pointers it returns point into that list.
  auto find = [&](const std::string& s, Color c) -> const DrawTextCmd* {
    for (const auto& t : texts)
      if (t.text == s && t.color == c) return &t;
    return nullptr;
  };
  const DrawTextCmd* score = find("Score: 1234", ResultPanel::kTextColour);
  const DrawTextCmd* shadow = find("Score: 1234", ResultPanel::kTextShadowColour);
  ASSERT_TRUE(score && shadow);
  EXPECT_EQ(score->font, "font_large");
  EXPECT_DOUBLE_EQ(score->x, panel.x - 20);
  EXPECT_DOUBLE_EQ(score->y, panel.y - 10);
  // The shadow lies 2 to the right and 3 below the text it belongs to.
  EXPECT_DOUBLE_EQ(shadow->x - score->x, 2);
  EXPECT_DOUBLE_EQ(shadow->y - score->y, 3);
  const DrawTextCmd* coins = find("Coins: 35", ResultPanel::kTextColour);
  ASSERT_TRUE(coins);
  EXPECT_DOUBLE_EQ(coins->y, panel.y + 80);
  // Changed while the panel is open: the text has to come from the game state at drawing time, not
  // from a copy made at the opening.
  game_state().coins = 70;
  w.frames(1);
  // Replaces the list that score, shadow and coins point into, so those pointers must not be used
  // from here on.
  texts = texts_of(w.game());
  EXPECT_TRUE(find("Coins: 70", ResultPanel::kTextColour));
}

// The offer below the row (a rewarded video) stands only where videos can
// be shown; without it the row stays where it is.
TEST(PanelButtons, EachPanelMakesItsRowAndTheOfferBelow) {
  struct Case {
    std::string panel;
    // Each button with its offset from the panel's own position, x then y.
    std::vector<std::pair<std::string, std::pair<double, double>>> buttons;
    std::vector<std::string> absent;
  };
  const std::vector<Case> cases = {
      {"LevelComplete",
       {{"MenuButton", {-280, 200}},
        {"RestartButton", {-30, 200}},
        {"ContinueButton", {220, 200}},
        {"DoubleCoinsButton", {-30, 350}}},
       {"ReviveButton"}},
      {"LevelFailed",
       {{"MenuButton", {-280, 200}}, {"RestartButton", {220, 200}}, {"ReviveButton", {-30, 350}}},
       {"ContinueButton", "DoubleCoinsButton"}},
  };
  for (const OsKind os : {OsKind::Android, OsKind::Other})
    for (const Case& c : cases) {
      ResultsWorld w("Level3", os);
      w.start({});
      Instance& panel = w.open(c.panel, 1);
      const bool offers = os != OsKind::Other;
      // mid-slide and at rest, the buttons stand where the panel is
      for (int settle : {0, 300}) {
        // Added to the frame already run at the opening: first 0 more, while the panel still
        // slides, then 300 more, when it rests.
        w.frames(settle);
        for (const auto& [type, at] : c.buttons) {
          // The offset 350 is what marks an offer here; a plain button placed at that height would
          // be taken for one and expected to be missing.
          if (!offers && at.second == 350) {
            EXPECT_EQ(w.count(type), 0) << c.panel << " " << type << " without videos";
            continue;
          }
          Instance& b = w.button(type);
          EXPECT_DOUBLE_EQ(b.x - panel.x, at.first) << c.panel << " " << type;
          EXPECT_DOUBLE_EQ(b.y - panel.y, at.second) << c.panel << " " << type;
          EXPECT_LT(b.depth, panel.depth) << "drawn over the panel";
        }
      }
      for (const auto& type : c.absent) EXPECT_EQ(w.count(type), 0) << c.panel << " " << type;
    }
}

}  // namespace
}  // namespace hopland

namespace hopland {
namespace {

// A phone shows 640 units of the level: the panel and its buttons are drawn
// at half size, so on the display they look as they do in a 1280 view.
TEST(PanelLayout, ANarrowViewDrawsThePanelAndItsButtonsAtItsScale) {
  test::ResultsWorld w("Level3", OsKind::Android);
  Room& room = w.start({});
  // The view is 640 by 360 at (100, 600), half the usual width, so the layout scale is 640 / 1280
  // = 0.5.
  room.view = View{100, 600, 640, 360, 1280, 720, -1};
  auto& panel = static_cast<ResultPanel&>(w.open("LevelFailed", 400));
  EXPECT_DOUBLE_EQ(panel.layout_scale(), 0.5);
  // The panel's 0.8 in a full view, halved.
  EXPECT_DOUBLE_EQ(panel.xscale, 0.4);
  EXPECT_DOUBLE_EQ(panel.x, 100 + 320);
  // The rest offset shrinks with the panel: 100 above the view's centre becomes 50, so 600 + 180 -
  // 50 = 730.
  EXPECT_DOUBLE_EQ(panel.y, 600 + 180 - 50);
  Instance& revive = w.button("ReviveButton");
  // The offsets of the full view, -30 and 350, halved.
  EXPECT_DOUBLE_EQ(revive.x - panel.x, -15);
  EXPECT_DOUBLE_EQ(revive.y - panel.y, 175);
  EXPECT_DOUBLE_EQ(revive.xscale, 0.5);
  // pressed, it shrinks to 0.9 of its own size
  w.tap(revive);
  Instance& menu = w.button("MenuButton");
  // A copy taken before the press, as the button is about to shrink.
  const Box b = menu.box();
  // The pointer is given relative to the view, so the view's corner is taken off the box's centre.
  // No release follows: the button stays held for the 30 frames, which give it time to shrink
  // fully.
  w.game().input().pointer_event(1, (b.left + b.right) / 2 - room.view.x,
                                 (b.top + b.bottom) / 2 - room.view.y, true, false);
  w.frames(30);
  // 0.9 of its own 0.5, not of 1, which would have made it grow under the finger.
  EXPECT_DOUBLE_EQ(menu.xscale, 0.45);
}

}  // namespace
}  // namespace hopland
