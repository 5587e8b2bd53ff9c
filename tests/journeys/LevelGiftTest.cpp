/*
 * Checks the gifts that the home screen hands out on reaching certain levels: boxes, skins,
 * boosters and the streak. The tests put a save at a level, let the popup come, close it in some
 * way and compare what was gained. `GameData::Level_Reward()` marks the last level whose gift is
 * settled, and it must move together with the gift itself. The parameterised tests at the end
 * check this by restarting, by looking after every step and by hammering the back key.
 */
#include "core/EventManager.h"
#include "core/ads/AdManager.h"
#include "progression/gifts/RewardSkinPopup.h"
#include "progression/skins/SkinKind.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

using LevelGiftTest = HomeTest;

TEST_F(LevelGiftTest, ABoxPaysOnceHoweverItIsClosedAndTwiceForAVideo) {
  const struct {
    int level;
    const char* action;
    Holdings gain;
  } cases[] = {
      {20, "OnGoClick", {.coins = 2000}},
      {20, "OnClaimClick", {.coins = 4000}},
      {20, "back", {.coins = 2000}},
      {60, "OnGoClick", {.undos = 2, .resets = 4}},
      {60, "OnClaimClick", {.undos = 4, .resets = 8}},
      {80, "back", {.coins = 500, .screwdrivers = 1}},
      {80, "OnClaimClick", {.coins = 1000, .screwdrivers = 2}},
      {100, "back", {.bombs = 2, .resets = 1}},
  };
  for (const auto& [level, action, gain] : cases) {
    SCOPED_TRACE(fmt::format("level {}, {}", level, action));
    Reach(level);
    AwaitPopup("RewardBooster");
    game.Wait(0.4);
    // The conversion to `std::string` makes this compare the text, as two `const char*` would
    // compare addresses.
    action == std::string("back") ? game.Back() : game.Press(action);
    // A closing popup stays up for more than 0.7 seconds, as a later test shows, so the extra
    // presses still reach its buttons. They must not pay again: level 20 gives 2000 coins, or 4000
    // for the video, and no more.
    game.Wait(0.2);
    // An impatient player, while the popup is still there.
    for (const char* button : {"OnGoClick", "OnClaimClick"}) {
      if (Has(game.Buttons(), button)) game.Press(button);
    }
    game.Wait(4);
    EXPECT_EQ(Gained(), gain);
    EXPECT_TRUE(Shows(std::to_string(GameData::Coin())));
    // Opening another popup shows that closing the box has given the home screen its input back.
    game.Press("OnConvicDetailClick");
    EXPECT_EQ(TopPopup(), "ConvicDetail") << "the buttons work again";
  }
}

// As the developers' jump back to an earlier stage leaves a save. Every screen asks the same question of the marker,
// so the level's gift counts as taken everywhere: the streak that level 19 unlocked stays, and nothing is unlocked
// or handed out again.
TEST_F(LevelGiftTest, AMarkerPastTheShownLevelIsAGiftTakenOnEveryScreen) {
  SaveAtLevel(19);
  game.prefs().SetInt("Level_Reward", 20);
  game.prefs().SetInt("ConseVic_Count", 2);
  Relaunch();
  Settle();
  EXPECT_EQ(GameData::ConseVic_Count(), 2);
  EXPECT_EQ(GameData::Level_Reward(), 20) << "the map played level 19's unlock again";
  game.Press("OnConvicDetailClick");
  EXPECT_EQ(TopPopup(), "ConvicDetail");
}

TEST_F(LevelGiftTest, TheBackKeyCollectsABoxThatIsStillOpening) {
  // With 0 the back key comes at the first moment that the popup is seen on top, before it has had
  // another tick to open.
  for (const int ticks : {0, 1, 2, 10}) {
    Reach(80);
    Await([&] { return TopPopup() == "RewardBooster"; }, "the gift");
    game.Tick(ticks);
    game.Back();
    Settle();
    EXPECT_EQ(Gained(), (Holdings{.coins = 500, .screwdrivers = 1}));
    EXPECT_TRUE(Shows(std::to_string(GameData::Coin())));
  }
}

TEST_F(LevelGiftTest, AVideoThatPaysNothingLeavesTheBoxToBeCollected) {
  Reach(60);
  AwaitPopup("RewardBooster");
  game.Wait(0.4);
  // Neither a skipped video nor a missing one may pay or close the box, so the claim button is
  // pressed again in the second round.
  for (const AdMode mode : {AdMode::kSkip, AdMode::kNone}) {
    game.ads().SetMode(mode);
    game.Press("OnClaimClick");
    game.Wait(2);
  }
  // A finished video for some other reward raises the same event. The open box has to look at the
  // reward type and ignore it.
  AdManager::rewardType = RewardType::GetFreeCoin;
  EventManager::TriggerEvent("RewardFinish");
  EXPECT_EQ(Gained(), Holdings{});

  game.Press("OnGoClick");
  // The two waits bracket the closing: the popup is still there 0.7 seconds after the press and
  // gone at 0.9.
  game.Wait(0.7);
  EXPECT_EQ(TopPopup(), "RewardBooster");
  game.Wait(0.2);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_EQ(Gained(), (Holdings{.undos = 2, .resets = 4}));
}

TEST_F(LevelGiftTest, AGivenSkinIsOwnedAtOnceAndCanBePutOn) {
  Reach(13);
  AwaitPopup("RewardSkin");
  // The skin is owned while the popup is still open, before any button is pressed, so quitting now
  // could not lose it.
  EXPECT_THAT(GameData::skin().screw, ::testing::ElementsAre(0, 1));
  game.Wait(0.4);
  // There is nothing to watch a video for, as the skin is a plain gift.
  EXPECT_FALSE(Has(game.Buttons(), "OnClaimClick"));
  game.Press("OnUseClick");
  game.Press("OnGoClick");
  game.Wait(3);
  EXPECT_EQ(GameData::ScrewIndex(), 1);
  EXPECT_EQ(TopPopup(), "");
}

TEST_F(LevelGiftTest, AnOfferedSkinTakesAWholeVideo) {
  for (const AdMode mode : {AdMode::kSkip, AdMode::kWatch}) {
    Reach(27);
    AwaitPopup("RewardSkin");
    game.Wait(0.4);
    EXPECT_FALSE(Has(game.Buttons(), "OnUseClick"));
    game.ads().SetMode(mode);
    game.Press("OnClaimClick");
    game.Wait(3);
    // After a skipped video the offer stays open and has to be declined. After a whole one it
    // closes by itself.
    if (mode == AdMode::kSkip) game.Press("OnGoClick");
    game.Wait(1);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(skins::IsOwned(RewardSkinPopup::SkinType, RewardSkinPopup::SkinIndex), mode == AdMode::kWatch);
    EXPECT_EQ(Gained(), (Holdings{.skins = mode == AdMode::kWatch}));
    // Declining settles the gift just as accepting does, so the same offer does not come back.
    EXPECT_EQ(GameData::Level_Reward(), 27);
  }
}

TEST_F(LevelGiftTest, TheMapNeverOffersASkinThatThePlayerOwns) {
  Visit(25);
  // There are 23 skins for sale. Each pass checks that the one on offer is not owned yet and then
  // unlocks it, so the loop passes only if the offer moves on to a new skin every time.
  for (int forSale = 8 + 5 + 10; forSale > 0; --forSale) {
    ASSERT_FALSE(skins::IsOwned(GameData::GiftSkinType(), GameData::GiftSkinIndex()));
    skins::Unlock(GameData::GiftSkinType(), GameData::GiftSkinIndex());
  }
  EXPECT_FALSE(skins::IsOwned(skins::kScrew, 1)) << "it is a level's gift, and not for sale";

  // With nothing left to offer, level 27 opens no popup, yet its mark must still move on.
  Reach(27);
  game.Wait(3);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_EQ(GameData::Level_Reward(), 27);
}

// One kind of gift for the parameterised tests. The gains include the 23 coins that these tests
// let the level itself pay.
struct HandOut {
  const char* name;
  int level;
  /// What the player taps when it can be tapped.
  const char* button;
  Holdings gain;
  /// The gain without that button, where it differs.
  std::optional<Holdings> undoubled{};

  // GoogleTest builds the test names from this output, so a name must be unique and hold only
  // letters, digits and underscores.
  friend std::ostream& operator<<(std::ostream& out, const HandOut& handOut) { return out << handOut.name; }
};

class InterruptedGiftTest : public HomeTest, public ::testing::WithParamInterface<HandOut> {
 protected:
  void PlayAlong(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
      // The check for a reward popup keeps the press away from buttons of the same name on other
      // screens.
      const bool canTap = TopPopup().starts_with("Reward") && Has(game.Buttons(), GetParam().button);
      canTap ? game.Press(GetParam().button) : game.Tick();
    }
  }
};

TEST_P(InterruptedGiftTest, ARestartAtAnyPointNeitherLosesItNorPaysItTwice) {
  // Seven seconds are taken as enough for a whole hand-out. The first run is cut off every 8 ticks
  // within that time, and the run after the restart always gets the full length.
  const int wholeHandOut = TicksFor(7);
  for (int ticks = 0; ticks < wholeHandOut; ticks += 8) {
    // Each round needs an empty save, or a skin owned since the last round could not be gained
    // again.
    game.prefs().DeleteAll();
    Reach(GetParam().level, 23);
    PlayAlong(ticks);
    Relaunch();
    PlayAlong(wholeHandOut);
    ASSERT_EQ(Gained(), GetParam().gain) << "restarted after " << ticks << " ticks";
    ASSERT_EQ(GameData::Level_Reward(), GetParam().level);
  }
}

// What a game ended in any tick leaves behind: while the gift is still due, nothing of it but the level's coins.
TEST_P(InterruptedGiftTest, IsHandedOutWithItsMarkInOneTick) {
  Reach(GetParam().level, 23);
  for (int tick = 0; tick < TicksFor(7); ++tick) {
    PlayAlong(1);
    if (GameData::Level_Reward() < GetParam().level) {
      // Both values are allowed because the level's coins may arrive before the gift. For the box
      // of level 80, a total of 523 coins with the mark still behind would fail: a restart at that
      // point would pay the box twice.
      ASSERT_THAT(Gained(), ::testing::AnyOf(Holdings{}, Holdings{.coins = 23})) << "after " << tick << " ticks";
    }
  }
  EXPECT_EQ(GameData::Level_Reward(), GetParam().level);
}

TEST_P(InterruptedGiftTest, HammeringTheBackKeyLosesNothingAndLeavesTheScreenUsable) {
  for (const int gap : {0, 1, 6, 40}) {
    SCOPED_TRACE(fmt::format("{} ticks between two presses", gap));
    game.prefs().DeleteAll();
    Reach(GetParam().level, 23);
    // The end is set in engine ticks, not in presses. With a gap of 0 only the presses themselves
    // can bring the tick count there.
    for (const auto end = game.engine().TickCount() + TicksFor(7); game.engine().TickCount() < end; game.Tick(gap)) {
      game.Back();
    }
    Settle();
    // The back key collects without the video, so the doubled box of level 100 gives 2 bombs and 1
    // reset here instead of 4 and 2. The other kinds gain the same either way.
    EXPECT_EQ(Gained(), GetParam().undoubled.value_or(GetParam().gain));
    EXPECT_TRUE(Shows(std::to_string(GameData::Coin())));
    game.Press("OnSettingBtnClick");
    EXPECT_EQ(TopPopup(), "Setting");
  }
}

// The first row is the control: level 6 has no gift, so only its coins may arrive while the mark
// still moves on. Level 80 adds its 500 coins to the 23 of the level.
INSTANTIATE_TEST_SUITE_P(EveryKind, InterruptedGiftTest,
                         ::testing::Values(HandOut{"None", 6, "", {.coins = 23}},
                                           HandOut{"Booster", 8, "", {.coins = 23, .bombs = 1}},
                                           HandOut{"Skin", 13, "OnGoClick", {.coins = 23, .skins = 1}},
                                           HandOut{"Streak", 19, "", {.coins = 23, .streak = 3}},
                                           HandOut{"Box", 80, "OnGoClick", {.coins = 523, .screwdrivers = 1}},
                                           HandOut{"DoubledBox",
                                                   100,
                                                   "OnClaimClick",
                                                   {.coins = 23, .bombs = 4, .resets = 2},
                                                   Holdings{.coins = 23, .bombs = 2, .resets = 1}}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace quillon
