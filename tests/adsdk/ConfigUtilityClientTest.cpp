#include "adsdk/AdListeners.h"
#include "adsdk/AdTest.h"

namespace quillon {
namespace {

constexpr auto kNever = std::nullopt;

TEST_F(AdTest, StartUpKeepsItsDeadlines) {
  const struct {
    StandInOptions library;
    int createdAt;
    int readyAt;
  } cases[] = {
      {{.updateTicks = kNever}, 1, 2},
      {{.updateTicks = kNever, .mediationTicks = kNever}, 1, 181},
      {{.announcesUpdate = true, .updateTicks = 60}, 60, 61},
      {{.announcesUpdate = true, .updateTicks = 60, .mediationTicks = kNever}, 60, 361},
      {{.announcesUpdate = true, .updateTicks = 200, .mediationTicks = 30}, 181, 211},
  };
  for (const auto& c : cases) {
    Install(c.library);
    Initialize();
    for (int tick = 1; tick <= 400; ++tick) {
      Ticks(1);
      // The count is compared with a bool, so it must be 0 before the tick and exactly 1 from then
      // on; a second creation fails too.
      ASSERT_EQ(library->creations, tick >= c.createdAt) << "tick " << tick << " of " << c.readyAt;
      ASSERT_EQ(completions, tick >= c.readyAt) << "tick " << tick << " of " << c.readyAt;
    }
  }
}

TEST_F(AdTest, TheAdsAreCreatedOnceWhenTheUpdateRacesTheTimeOut) {
  // The values crowd around tick 181, where the time-out creates the ads if no update has come.
  const std::optional<int> updates[] = {1, 179, 180, 181, 182, 300, kNever};
  for (int round = 0; round < 20; ++round) {
    for (const auto update : updates) {
      Install({.threads = true, .announcesUpdate = true, .updateTicks = update});
      Initialize();
      for (int tick = 0; tick < 400; ++tick) {
        Ticks(1);
        client->SetBannerVisibility(true);
        client->LoadInterstitial();
      }
      // With real threads the creation may come later than the 400 ticks, so it is awaited here.
      ASSERT_TRUE(TickUntil([&] { return library->creations > 0; }));
      client.reset();
      ASSERT_EQ(library->creations, 1);
      ASSERT_EQ(completions, 1);
    }
  }
}

TEST_F(AdTest, WithoutAHostStartUpCompletesAtOnce) {
  Install({});
  client->initialize(nullptr, [&] { ++completions; });
  EXPECT_EQ(library->creations, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(AdTest, AdsThatDoNotExistAnswerFalseInTheSameFrame) {
  Install({});
  // Set after Install, which makes a new library, and before the start-up that creates the ads.
  library->failsToCreate = true;
  Initialize();
  // The first round asks before any tick has run; the second comes after the start-up has had its
  // 181 ticks, at 60 a second.
  for (const double seconds : {0.0, 3.1}) {
    if (seconds > 0) Run(seconds);
    int refusals = 0;
    const auto count = [&](bool answer) { refusals += !answer; };
    host.Start(client->IsInterstitialLoadedCo(0, count));
    host.Start(client->ShowInterstitialCo(0, count));
    host.Start(client->ShowRewardAdCo(count));
    // Without a callback the call has nobody to answer, so the refusals stay at three.
    host.Start(client->ShowRewardAdCo(nullptr));
    EXPECT_EQ(refusals, 3);
    EXPECT_FALSE(client->IsRewardLoaded());
  }
  EXPECT_EQ(completions, 1);
}

TEST_F(AdTest, QueriesGiveUpOnAStalledUiThread) {
  StartAndLoad({.threads = true});
  std::optional<bool> answer;
  {
    // When the promise is destroyed at the closing brace, its future becomes ready and the UI
    // thread goes on.
    const auto stall = StallUiThread();
    host.Start(client->IsInterstitialLoadedCo(0, [&](bool loaded) { answer = loaded; }));
    // The query holds out for 119 ticks and answers false on the 120th, after two seconds.
    Ticks(119);
    EXPECT_FALSE(answer.has_value());
    Ticks(1);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(client->IsRewardLoaded());
  }
  EXPECT_TRUE(client->IsRewardLoaded());
}

TEST_F(AdTest, TheLocalConfigurationListsTheNetworksInOrder) {
  const DeploymentSettings settings(R"({"ads": {"mediationBannerId": "b", "mediationInterstitialId": "i",
      "mediationRewardedId": "r", "adNetworkBannerId": "B", "adNetworkRewardedId": "R"}})");
  EXPECT_EQ(ConfigUtility::ConfigUtilityClient::getLocalConfig(settings),
            R"({"ad":{"banner":{"type":"priority","ad":[{"type":"maxwrap","id":"b","valid":30},)"
            R"({"type":"google","id":"B","valid":30}]},"inter":{"type":"priority","ad":[{"type":"max","id":"i"}]},)"
            R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"r"},{"type":"google","id":"R"}]}}})");
}

TEST(AdEvent, SubscribingWhileTheLibraryCallsBackLosesNothing) {
  ConfigUtility::RewardVideoAdListener proxy;
  utility::Ad ad;
  std::string heard;
  proxy.OnShow.Add([&](utility::Listener&, const AdLoadedEventArgs& args) { heard += args.Source; });
  {
    // The jthread joins at the end of this block, so `heard` is not touched by two threads when it
    // is used below.
    const std::jthread library([&] {
      for (int i = 0; i < 2000; ++i) proxy.onShow(ad, "s", "");
    });
    for (int i = 0; i < 2000; ++i) proxy.OnShow.Remove(proxy.OnShow.Add([] {}));
  }
  proxy.OnShow.Add([&](utility::Listener&, const AdLoadedEventArgs& args) { heard += args.Id; });
  proxy.onShow(ad, "first ", "second");
  // All 2000 calls must have reached the first listener. The last call then reaches both, in the
  // order in which they subscribed.
  EXPECT_EQ(heard, std::string(2000, 's') + "first second");
}

}  // namespace
}  // namespace quillon
