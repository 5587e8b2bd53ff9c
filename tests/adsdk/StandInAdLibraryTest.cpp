#include "adsdk/AdListeners.h"
#include "adsdk/AdTest.h"

namespace quillon {
namespace {

class VideoTest : public AdTest {
 protected:
  void TearDown() override {
    // The client goes while the platform and its library are still there.
    client.reset();
    AdTest::TearDown();
  }

  void Begin(const StandInOptions& options) {
    StartAndLoad(options);
    rewards = dismissals = 0;
    // Subscribed after StartAndLoad, because Install replaces the client and its listener with it.
    auto& listener = static_cast<ConfigUtility::RewardVideoAdListener&>(*client->rewardListener);
    listener.OnFinishWithReward.Add([this] { ++rewards; });
    listener.OnDismiss.Add([this] { ++dismissals; });
  }

  void ShowVideo() {
    host.Start(client->ShowRewardAdCo(nullptr));
    // The UI thread takes up the request first; the tick after it lets the engine respond.
    DrainUiThread();
    Ticks(1);
  }

  void Tap(Vec2 from, Vec2 to) {
    platform.Input().Press(from);
    platform.Input().Release(to);
    Ticks(3);
  }

  std::atomic<int> rewards = 0;
  std::atomic<int> dismissals = 0;
};

TEST_F(VideoTest, OnlyAWatchedVideoRewards) {
  const std::tuple<AdMode, int, int> cases[] = {{AdMode::kWatch, 2, 2}, {AdMode::kSkip, 2, 0}, {AdMode::kNone, 0, 0}};
  for (const auto& [mode, shown, rewarded] : cases) {
    Begin({.mode = mode});
    // The second pass checks that another video is ready once the first has gone.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(client->IsRewardLoaded(), mode != AdMode::kNone);
      ShowVideo();
      Ticks(3);
    }
    EXPECT_EQ(dismissals, shown);
    EXPECT_EQ(rewards, rewarded);
  }
}

TEST_F(VideoTest, TheGameStandsStillForFiveSecondsAndADoubleRequestRewardsOnce) {
  Begin({.mode = AdMode::kPlay, .threads = true});
  host.Start(client->ShowRewardAdCo(nullptr));
  // This asks for a video a second time, with the first request already under way.
  ShowVideo();
  const auto stoodAt = engine.TickCount();
  Ticks(299);
  EXPECT_TRUE(library->CoversGame());
  EXPECT_EQ(rewards, 0);
  Ticks(1);
  EXPECT_FALSE(library->CoversGame());
  // The 299 ticks and the one after make 300, five seconds at 60 a second, and none of them
  // advanced the game's own count.
  EXPECT_EQ(engine.TickCount(), stoodAt);

  ASSERT_TRUE(TickUntil([&] { return dismissals == 1; }));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(library->VideosShown(), 1);
}

TEST_F(VideoTest, TheCloseButtonAndTheBackKeyEndItWithoutReward) {
  Begin({.mode = AdMode::kPlay});
  ShowVideo();
  const Vec2 close = engine.camera().WorldToScreen(engine.persistent().Find("Close")->Position()), middle{540, 960};
  // A tap closes the video only if it is both pressed and released on the button; these two each
  // miss at one end.
  Tap(middle, close);
  Tap(close, middle);
  EXPECT_TRUE(library->CoversGame());
  Tap(close, close);
  EXPECT_FALSE(library->CoversGame());

  ShowVideo();
  platform.Input().Back();
  // Longer than the five seconds of a full video, so a reward that still came after the Back key
  // would be counted.
  Run(6);
  EXPECT_EQ(dismissals, 2);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(engine.persistent().Find("AdCard"), nullptr);
}

TEST_F(AdTest, TheBannerIsAsHighAsAnnouncedOnEveryScreen) {
  StartAndLoad({});
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, {1080, 2520}, {768, 1024}}) {
    platform.SetScreenSize(size);
    Ticks(1);
    const Rect strip = engine.persistent().Find("Strip")->WorldRect();
    // The strip's upper right corner: its x must be the screen's width, and its y, counted from
    // the bottom, the announced height to within a pixel.
    const Vec2 corner = engine.camera().WorldToScreen(Vec3(strip.max, 0));
    EXPECT_NEAR(corner.x, size.x, 0.1);
    EXPECT_NEAR(corner.y, client->getSuggestBannerAdHeight(), 1);
  }
}

}  // namespace
}  // namespace quillon
