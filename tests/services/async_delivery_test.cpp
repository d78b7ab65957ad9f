#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/async_tickets.hpp"
#include "services/local_ad_network.hpp"
#include "services/scripted_ads.hpp"
#include "services_fixture.hpp"

namespace hopland {
namespace {

using ::testing::ElementsAre;

// An offer as the result panels and the shop make them: it asks or starts a
// video, and acts on its own answer and its own reward only.
class Offer final : public Instance {
 public:
  double rewards = 0, yes = 0, no = 0, ended = 0;
  QuestionTicket question;
  VideoTicket video;
  void async_event(const AsyncEvent& e) override {
    if (auto a = question.answer(e)) (*a ? yes : no) += 1;
    if (video.rewarded_by(e)) ++rewards;
    if (video.ended_by(e)) ++ended;
  }
  void draw(Canvas&) override {}
};

void register_offer(TypeRegistry& t) {
  test::register_fixture_types(t);
  t.add<Offer>("Offer");
}

AsyncEvent answer(int id, bool yes) {
  AsyncEvent e;
  e.name = std::string(event_name::dialog_answered);
  e.id = id;
  e.yes = yes;
  return e;
}

std::pair<Offer*, Offer*> two_offers(Room& room) {
  auto offers = room.all_of_type(room.game().types().of<Offer>());
  return {static_cast<Offer*>(offers.at(0)), static_cast<Offer*>(offers.at(1))};
}

TEST(AsyncDelivery, AnAnswerIsTakenOnlyByTheOfferWhoseQuestionItAnswers) {
  test::TestGame g(register_offer);
  auto [first, second] = two_offers(
      g.start(test::layout(640, 360, {test::place("Offer", 0, 0), test::place("Offer", 0, 0)})));
  first->question.ask(g.dialogs(), "Do you want to watch a video to revive?");
  second->question.ask(g.dialogs(), "Do you want to watch a video to receive double coins?");
  const int first_id = first->question.id(), second_id = second->question.id();
  ASSERT_NE(first_id, second_id);

  // an answer with a foreign id reaches both and moves neither
  g.game().post_event(answer(first_id + second_id + 7, true));
  g.frames(1);
  EXPECT_EQ(first->yes + first->no + second->yes + second->no, 0);
  EXPECT_TRUE(first->question.open());

  g.game().post_event(answer(second_id, false));
  g.frames(1);
  EXPECT_EQ(second->no, 1);
  EXPECT_EQ(first->yes + first->no, 0);

  // the same answer again belongs to no one any more
  g.game().post_event(answer(second_id, true));
  g.game().post_event(answer(first_id, true));
  g.frames(1);
  EXPECT_EQ(first->yes, 1);
  EXPECT_EQ(second->yes + second->no, 1);
}

TEST(AsyncDelivery, ARewardDeliveredTwiceIsActedOnOnceByTheOfferThatStartedIt) {
  test::ServicesGame g(OsKind::Android, AdBackend::Scripted, test::test_config(),
                       [](TypeRegistry& t) { t.add<Offer>("Offer"); });
  auto [starter, bystander] =
      two_offers(g.start({test::place("Offer", 0, 0), test::place("Offer", 0, 0)}));
  auto& ads = g.game().get<ScriptedAds>();

  // a reward before any video was shown is nobody's
  ads.deliver("RewardedVideoCompleted");
  g.frames(1);
  ASSERT_TRUE(starter->video.start(g.game().get<AdService>()));
  ads.deliver("RewardedVideoShown");
  ads.deliver("RewardedVideoCompleted");
  ads.deliver("RewardedVideoCompleted");
  g.frames(1);
  ads.deliver("RewardedVideoCompleted");
  g.frames(1);
  EXPECT_EQ(starter->rewards, 1);
  EXPECT_EQ(bystander->rewards, 0);
  EXPECT_THAT(g.calls(),
              ElementsAre("AdEvent RewardedVideoCompleted", "AdService.ShowRewardedVideo",
                          "AdEvent RewardedVideoShown", "AdEvent RewardedVideoCompleted",
                          "AdEvent RewardedVideoCompleted", "AdEvent RewardedVideoCompleted"));
}

// A network may say the video was closed before it says it was watched:
// closing frees the offer at once, and the reward that follows still pays,
// once, to the offer that started the video.
TEST(AsyncDelivery, AVideoClosedBeforeItsRewardFreesTheOfferAndStillPaysOnce) {
  test::ServicesGame g(OsKind::Android, AdBackend::Scripted, test::test_config(),
                       [](TypeRegistry& t) { t.add<Offer>("Offer"); });
  auto [offer, other] =
      two_offers(g.start({test::place("Offer", 0, 0), test::place("Offer", 0, 0)}));
  auto& ads = g.game().get<ScriptedAds>();
  ASSERT_TRUE(offer->video.start(g.game().get<AdService>()));
  ads.deliver("RewardedVideoEnded");
  g.frames(1);
  EXPECT_EQ(offer->ended, 1);
  EXPECT_FALSE(offer->video.waiting());
  ads.deliver("RewardedVideoCompleted");
  ads.deliver("RewardedVideoCompleted");
  g.frames(1);
  EXPECT_EQ(offer->rewards, 1);
  EXPECT_EQ(other->rewards, 0);
}

// Leaves for OtherRoom in its first step, while the network's answer is
// still on its way.
class Leaver final : public Instance {
 public:
  void step() override {
    if (left_) return;
    left_ = true;
    game().get<ScriptedAds>().deliver("RewardedVideoEnded");
    game().goto_room("OtherRoom");
  }
  void draw(Canvas&) override {}

 private:
  bool left_ = false;
};

TEST(AsyncDelivery, AnEventAfterItsRoomWasLeftReachesOnlyTheNextRoom) {
  test::ServicesGame g(OsKind::Android, AdBackend::Scripted, test::test_config(),
                       [](TypeRegistry& t) { t.add<Leaver>("Leaver"); });
  g.game().set_room_file("OtherRoom", test::fixture("services/rooms/other_room.tmj"));
  g.start({test::place("Listener", 0, 0), test::place("Leaver", 0, 0)});
  game_state().video_loaded = 1;
  g.frames(1);  // the Leaver posts and asks for the room change; the room changes at the end
  ASSERT_EQ(g.game().room().name(), "OtherRoom");
  EXPECT_EQ(test::listeners_alive(), 1) << "the old room's listener is gone";
  EXPECT_TRUE(test::heard().empty());
  g.frames(1);

  ASSERT_EQ(test::heard().size(), 1u);
  EXPECT_EQ(test::heard()[0].room, "OtherRoom");
  EXPECT_EQ(test::heard()[0].name, "RewardedVideoEnded");
  EXPECT_EQ(game_state().video_loaded, 0) << "the new room's listener keeps the flag";
}

}  // namespace
}  // namespace hopland
