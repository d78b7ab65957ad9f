/*
 * Starts a room with a MenuStartup object and checks what its entry does to the advertising
 * service and the random generator. The saved consent, the ready flags and the clock must be set
 * before the room starts, because the entry reads them then. The service's calls are compared with
 * the list the fixture records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save_keys.hpp"
#include "platform/random.hpp"
#include "services_fixture.hpp"

namespace hopland {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The opening lives only until the function returns, so the save is no longer held open when the
// room starts.
void write_gdpr(test::TestGame& g, double value) {
  SaveStore::Opening o(g.save());
  o.write_number(save_key::gdpr, value);
}

struct StartupCase {
  const char* name;
  OsKind os;
  std::optional<double> gdpr;  // absent: never answered
  double interstitial_loaded, video_loaded;
  std::vector<std::string> calls;
};

void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

class MenuStartupTest : public ::testing::TestWithParam<StartupCase> {};

// Either answer counts: a refusal still prepares the service, but with SetConsent 0.
TEST_P(MenuStartupTest, PreparesTheAdvertisingServiceOnlyAfterConsent) {
  const StartupCase& c = GetParam();
  test::ServicesGame g(c.os);
  if (c.gdpr) write_gdpr(g.t(), *c.gdpr);
  game_state().interstitial_loaded = c.interstitial_loaded;
  game_state().video_loaded = c.video_loaded;
  g.start({test::place("MenuStartup", 0, 0)});
  std::vector<std::string> ads;
  // rfind with position 0 tests only the start of the string; calls to other services are dropped
  // and the order of the rest is kept.
  for (auto& call : g.calls())
    if (call.rfind("AdService.", 0) == 0) ads.push_back(call);
  EXPECT_THAT(ads, ElementsAreArray(c.calls));
}

const std::string kDevices = "AdService.SetTestDevices DEV-A,DEV-B";

// A missing answer and -1 both give no calls at all. Otherwise the test devices come first, then
// the consent, then an Init call for each ad whose flag is still 0: with 1 and 0 on Android only
// the rewarded video is initialised. OsKind::Other ends after the consent.
INSTANTIATE_TEST_SUITE_P(
    Consent, MenuStartupTest,
    ::testing::Values(
        StartupCase{"NeverAnsweredAndroid", OsKind::Android, std::nullopt, 0, 0, {}},
        StartupCase{"MinusOneIos", OsKind::IOS, -1, 0, 0, {}},
        StartupCase{"GivenAndroid",
                    OsKind::Android,
                    1,
                    0,
                    0,
                    {kDevices, "AdService.SetConsent 1", "AdService.InitInterstitial and-inter",
                     "AdService.InitRewardedVideo and-video"}},
        StartupCase{"RefusedIos",
                    OsKind::IOS,
                    0,
                    0,
                    0,
                    {kDevices, "AdService.SetConsent 0", "AdService.InitInterstitial ios-inter",
                     "AdService.InitRewardedVideo ios-video"}},
        StartupCase{"InterstitialReadyAndroid",
                    OsKind::Android,
                    1,
                    1,
                    0,
                    {kDevices, "AdService.SetConsent 1", "AdService.InitRewardedVideo and-video"}},
        StartupCase{"VideoReadyIos",
                    OsKind::IOS,
                    0,
                    0,
                    1,
                    {kDevices, "AdService.SetConsent 0", "AdService.InitInterstitial ios-inter"}},
        StartupCase{
            "BothReadyAndroid", OsKind::Android, 1, 1, 1, {kDevices, "AdService.SetConsent 1"}},
        StartupCase{"OtherMachineStopsAfterConsent",
                    OsKind::Other,
                    1,
                    0,
                    0,
                    {kDevices, "AdService.SetConsent 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuStartup, TheNextEntryAfterTheAnswerPreparesTheService) {
  test::ServicesGame g(OsKind::Android);
  g.start({test::place("MenuStartup", 0, 0)});
  EXPECT_THAT(g.calls(), IsEmpty());

  // the consent question is answered while the menu stands: nothing yet
  write_gdpr(g.t(), 1);
  // Frames alone must not pick up the new answer, since the save is consulted on entry and not at
  // each step.
  g.frames(3);
  EXPECT_THAT(g.calls(), IsEmpty());

  // entering the menu again (a fresh start of its layout) prepares it
  g.start({test::place("MenuStartup", 0, 0)});
  const auto calls = g.calls();
  // The list was empty until now, so all four calls come from the second entry. The size is
  // asserted first because calls[1] would be out of range on a shorter list.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1], "AdService.SetConsent 1");
}

TEST(MenuStartup, SeedsTheRandomGeneratorFromTheClockAtEveryEntry) {
  test::ServicesGame g(OsKind::Other);
  g.t().clock().set(123456789);
  g.start({test::place("MenuStartup", 0, 0)});
  // Equal seeds give equal sequences, so comparing the first number shows the seed; it also
  // requires that nothing draws a number between the seeding and this line.
  Random expected(123456789);
  EXPECT_EQ(g.game().random().next(), expected.next());

  // A different time tells a new seeding from a generator that merely runs on from 123456789.
  g.t().clock().set(42);
  g.start({test::place("MenuStartup", 0, 0)});
  Random again(42);
  EXPECT_EQ(g.game().random().next(), again.next());
}

}  // namespace
}  // namespace hopland
