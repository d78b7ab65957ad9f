#include <gtest/gtest.h>

#include <algorithm>

#include "look_world.hpp"
#include "player/figure_drawing.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 1000;

// A player standing on the floor in the given outfit, after a few frames.
LookWorld& standing(LookWorld& w, int character, int hat, int suit) {
  w.wear(character, hat, suit);
  w.start({floor_at(kFloor), place("Player", 300, kFloor)});
  w.frames(3);
  return w;
}

bool shows_figure(LookWorld& w) {
  auto names = w.drawn_sprites();
  return std::any_of(names.begin(), names.end(),
                     [](const std::string& n) { return n.rfind("char", 0) == 0; });
}

using Names = std::vector<std::string>;

struct HairCase {
  int character;
  Names idle;
};

class BasicHat : public ::testing::TestWithParam<HairCase> {};

TEST_P(BasicHat, ShowsTheCharactersOwnHairAndVarnHasNone) {
  LookWorld w;
  standing(w, GetParam().character, 0, 0);
  EXPECT_EQ(w.drawn_sprites(), GetParam().idle);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, BasicHat,
    ::testing::Values(
        HairCase{1, {"char1_body_idle", "char1_head_idle", "char1_hair_idle", "char1_arm_idle"}},
        HairCase{2, {"char2_body_idle", "char2_head_idle", "char2_arm_idle"}},
        HairCase{3, {"char3_body_idle", "char3_head_idle", "char3_hair_idle", "char3_arm_idle"}},
        HairCase{4, {"char4_body_idle", "char4_head_idle", "char4_hair_idle", "char4_arm_idle"}}));

TEST(Figure, AHatAndASuitStackInTheirOrderWithTheSleeveOverTheArm) {
  LookWorld w;
  standing(w, 3, 2, 4);
  EXPECT_EQ(w.drawn_sprites(), (Names{"char3_body_idle", "suit4_idle", "char3_head_idle",
                                      "hat2_idle", "char3_arm_idle", "suit4_sleeve_idle"}));
  // running: the same stack in the run pose
  w.key(Key::Right, true);
  w.frames(20);
  EXPECT_EQ(w.p().pose(), Player::Pose::Run);
  EXPECT_EQ(w.drawn_sprites(), (Names{"char3_body_run", "suit4_run", "char3_head_run", "hat2_run",
                                      "char3_arm_run", "suit4_sleeve_run"}));
}

TEST(Figure, TheBasicSuitDrawsNeitherSuitNorSleeve) {
  LookWorld w;
  standing(w, 1, 1, 0);
  EXPECT_EQ(w.drawn_sprites(),
            (Names{"char1_body_idle", "char1_head_idle", "hat1_idle", "char1_arm_idle"}));
}

TEST(Figure, TheJumpPoseHasNoArmAndNoSleeve) {
  LookWorld w;
  standing(w, 4, 3, 2);
  w.tap(Key::Space);
  w.frames(2);
  ASSERT_EQ(w.p().pose(), Player::Pose::Jump);
  EXPECT_EQ(w.drawn_sprites(),
            (Names{"char4_body_jump", "suit2_jump", "char4_head_jump", "hat3_jump"}));
}

TEST(Figure, FacingLeftMirrorsEveryLayerAroundTheFeetWithTheArmStillInFront) {
  LookWorld w;
  standing(w, 2, 5, 1);
  const auto right = w.drawn_sprites();
  w.p().dir = 0;
  w.frames(1);
  const auto cmds = w.drawn_commands();
  ASSERT_EQ(cmds.size(), 6u);
  EXPECT_EQ(w.drawn_sprites(), right) << "the same layers in the same order";
  EXPECT_EQ(w.art_name(cmds[4].sprite), "char2_arm_idle");
  EXPECT_EQ(w.art_name(cmds[5].sprite), "suit1_sleeve_idle");
  for (const auto& c : cmds) {
    // every layer turns about the middle of the feet
    EXPECT_DOUBLE_EQ(c.x, w.p().x);
    EXPECT_DOUBLE_EQ(c.y, w.p().y);
    EXPECT_DOUBLE_EQ(c.xscale, -Player::kBigScale);
    EXPECT_DOUBLE_EQ(c.yscale, Player::kBigScale);
    EXPECT_EQ(c.frame, cmds[0].frame) << "all layers share the body's frame";
    EXPECT_EQ(c.angle, 0);
    EXPECT_EQ(c.alpha, 1);
  }
}

TEST(Figure, ASmallPlayerDrawsEveryLayerAtTheSmallScale) {
  LookWorld w;
  w.save(save_key::hp, 0);
  standing(w, 1, 4, 3);
  for (const auto& c : w.drawn_commands()) {
    EXPECT_DOUBLE_EQ(c.xscale, Player::kSmallScale);
    EXPECT_DOUBLE_EQ(c.yscale, Player::kSmallScale);
  }
}

TEST(Figure, TheStarBlinksTheFigureInEveryOtherFrameForAllOfItsNineHundredFrames) {
  LookWorld w;
  standing(w, 1, 0, 0);
  // a star dropped on the player is taken at once
  w.room().create("Star", 300, kFloor - 60);
  std::vector<bool> shown;
  for (int f = 0; f < 1000; ++f) {
    w.frames(1);
    shown.push_back(shows_figure(w));
  }
  const auto first_hidden = std::find(shown.begin(), shown.end(), false) - shown.begin();
  ASSERT_LT(first_hidden, 10) << "the star was taken";
  for (int i = 0; i < 900; ++i)
    ASSERT_EQ(shown[first_hidden + i], i % 2 == 1) << "frame " << i << " of the star";
  for (auto i = first_hidden + 900; i < static_cast<long>(shown.size()); ++i)
    ASSERT_TRUE(shown[i]) << "steady once the star is over, frame " << i;
  EXPECT_EQ(w.p().invincible, 0);
}

// Every layer the figure code names for any outfit is art that exists, with
// the body's frame count in that pose, since all layers play the body's frame.
TEST(FigureArt, EveryOutfitNamesArtThatExistsWithTheBodysFrameCount) {
  const SpriteBank& art = compiled_art();
  int layers = 0;
  for (int c = 1; c <= 4; ++c)
    for (int h = 0; h <= 5; ++h)
      for (int s = 0; s <= 4; ++s)
        for (int p = 0; p < kFigurePoses; ++p) {
          const Outfit o{c, h, s};
          const auto pose = static_cast<FigurePose>(p);
          const auto body = art.find(figure_sprite_name(o, FigureLayer::Body, pose));
          ASSERT_TRUE(body) << figure_sprite_name(o, FigureLayer::Body, pose);
          for (FigureLayer l : figure_layers(pose)) {
            const std::string name = figure_sprite_name(o, l, pose);
            if (name.empty()) continue;
            const auto id = art.find(name);
            ASSERT_TRUE(id) << name;
            EXPECT_EQ(art.get(*id).frames.size(), art.get(*body).frames.size()) << name;
            ++layers;
          }
        }
  EXPECT_GT(layers, 0);
}

TEST(FigureArt, AnOutfitTheArtDoesNotKnowDrawsOnlyWhatExists) {
  // a hat number from a damaged save: the hat layer is simply not there
  const FigureArt art(compiled_art(), Outfit{1, 9, 0});
  EXPECT_EQ(art.get(FigurePose::Idle, FigureLayer::Hat), kNoSprite);
  EXPECT_NE(art.get(FigurePose::Idle, FigureLayer::Body), kNoSprite);
  std::vector<DrawCmd> out;
  Canvas canvas(out);
  draw_outfit(canvas, compiled_art(), Outfit{1, 9, 0}, FigurePose::Idle, 0, 10, 20, 0.5, false);
  ASSERT_EQ(out.size(), 3u);  // body, head, arm
  EXPECT_DOUBLE_EQ(std::get<DrawSpriteCmd>(out[0]).xscale, -0.5);
}

}  // namespace
}  // namespace hopland::test

namespace hopland {
namespace {

// A hit (and the star) blinks the figure every other frame; players who
// asked for less flashing see it fade softly instead, never gone and never
// jumping in brightness from one frame to the next.
TEST(DamageBlinkLook, HidesEveryOtherFrameUnlessCalmedToASoftPulse) {
  DamageBlink blink;
  std::vector<double> plain;
  for (int i = 0; i < 6; ++i) plain.push_back(blink.opacity(true));
  EXPECT_EQ(plain, (std::vector<double>{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(blink.opacity(false), 1);

  DamageBlink calm;
  calm.set_calm(true);
  double last = calm.opacity(true), lowest = last, highest = last;
  EXPECT_NEAR(last, DamageBlink::kCalmLow, 1e-9);  // the hit shows at once
  for (int i = 0; i < 3 * DamageBlink::kCalmPeriod; ++i) {
    const double now = calm.opacity(true);
    EXPECT_LE(std::abs(now - last), 0.05);
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
    last = now;
  }
  EXPECT_GE(lowest, DamageBlink::kCalmLow - 1e-9);
  EXPECT_GT(highest, 0.99);
  EXPECT_EQ(calm.opacity(false), 1);
}

}  // namespace
}  // namespace hopland
