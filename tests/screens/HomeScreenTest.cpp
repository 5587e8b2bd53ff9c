/*
 * Drives the home screen through its buttons, events and the back key, and reads the result from
 * the level map, the open popup and the player's holdings. Visit brings the player to the screen
 * at a level, while Reach arrives there with coins just won, which starts the flight of coins and
 * the slide of the map. Most checks depend on how far those animations have come, so the waits are
 * part of what is tested.
 */
#include "core/EventManager.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "progression/coins/FlyCoin.h"
#include "screens/home/Home.h"
#include "screens/home/HomeBtnsAnimation.h"
#include "screens/home/LevelItemController.h"
#include "screens/home/LevelScrollController.h"
#include "screens/home/UILightBtn.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

class HomeScreenTest : public HomeTest {
 protected:
  // Searches the scene on each call, so it still finds the right object after a visit has reloaded
  // the screen. The scene must contain a T, as the result is dereferenced unchecked.
  template <class T>
  T& The() {
    return *game.engine().scene().GetInChildren<T>();
  }
  /// The map from the bottom up: each visible level with its marks.
  std::string Map() {
    std::string map;
    for (const auto& item : The<LevelScrollController>().ItemContr) {
      // Items past the end of the map stay in the list but are faded, as with seven of them at
      // level 1697.
      if (item->canvasGroup->alpha < 1) continue;
      const auto mark = [](const Node& look, const char* text) { return look.IsActiveInHierarchy() ? text : ""; };
      // ItemContr runs from the top of the map down, so each item goes in front of the text so
      // far.
      map = fmt::format(" {}{}{}{}{}", item->myText->text, mark(*item->Mask_Won, ":won"),
                        mark(item->Mask_Now->node(), ":now"), mark(*item->Mask_Dif, ":hard"),
                        mark(*item->Go_Gift, ":gift")) +
            map;
    }
    // Drops the leading space. With no visible item the text is empty and this throws.
    return map.substr(1);
  }
};

TEST_F(HomeScreenTest, TheMapMarksLevelsAndTheirGifts) {
  Visit(5);
  EXPECT_EQ(Map(), "3:won 4:won 5:now:hard 6 7 8:gift 9 10 11 12 13:hard:gift 14");
  Visit(1697);
  EXPECT_EQ(Map(), "1695:won 1696:won 1697:now 1698 1699");
}

TEST_F(HomeScreenTest, AWonLevelsCoinsAreBankedAtOnceAndTheMapMovesOnToWhereItRests) {
  Visit(7);
  // Nine items lie above the current level, so index 9 is the level itself and 10 the one just
  // won. At level 5 the map runs from 14 down to 5 in those first ten.
  const auto currentNode = [&] { return The<LevelScrollController>().ItemContr[9]->node().Position().y; };
  const float rest = currentNode();

  Reach(7, 23);
  game.Wait(0.7);
  EXPECT_GT(currentNode(), rest + 2);
  // The coins are already saved here, while the counter still shows 500 until they land.
  EXPECT_EQ(Gained(), Holdings{.coins = 23});
  EXPECT_EQ(game.engine().scene().GetAllInChildren<FlyCoin>().size(), 6);
  EXPECT_TRUE(Shows("500"));
  game.Wait(1.7);
  EXPECT_TRUE(Shows("523"));
  EXPECT_NEAR(currentNode(), rest, 0.01);
  EXPECT_FLOAT_EQ(The<LevelScrollController>().ItemContr[10]->Mask_Won_Icon->color.a, 0.98f);
  EXPECT_EQ(GameData::Level_Reward(), 7);
}

TEST_F(HomeScreenTest, NoButtonAnswersWhileAGiftIsPending) {
  Reach(8, 40);
  game.Wait(1.6);
  for (const char* button : {"OnPlayClick", "OnNodeClick", "OnSettingBtnClick", "OnStoreClick", "OnThemeClick",
                             "OnSigninClick", "OnLevelClick", "OnHeadIconClick", "onAddClick"}) {
    game.Press(button);
  }
  game.Back();
  // Long enough for the gift to be handed over, so the presses have neither opened anything nor
  // lost the bomb.
  game.Wait(6);
  EXPECT_EQ(game.Scene(), "Home");
  EXPECT_EQ(TopPopup(), "");
  EXPECT_EQ(Gained(), (Holdings{.coins = 40, .bombs = 1}));
}

TEST_F(HomeScreenTest, TheStreakIsHiddenAndResetUntilItHasBeenGiven) {
  for (const int level : {18, 19, 20}) {
    // Set again for each level, because the visit at 18 clears it.
    game.prefs().SetInt("ConseVic_Count", 2);
    Visit(level);
    EXPECT_EQ(Has(game.Buttons(), "OnConvicDetailClick"), level >= 19);
    EXPECT_EQ(GameData::ConseVic_Count(), level >= 19 ? 2 : 0);
  }
}

TEST_F(HomeScreenTest, PlayAndTheCurrentNodeStartTheLevelFromItsFirstStageAndNothingInterruptsTheLeave) {
  for (const char* button : {"OnPlayClick", "OnNodeClick"}) {
    Visit(7);
    // Stage 13 is the second of level 7, whose first is 2 * 7 - 2 = 12. The start must go back to
    // that one.
    GameData::SetLevel(13);
    game.Press(button);
    game.Back();
    EXPECT_EQ(TopPopup(), "");
    AwaitScene("Game");
    EXPECT_EQ(GameHooks::stageInPlay, 12);
  }
}

TEST_F(HomeScreenTest, EveryButtonOpensItsPopupAndTheScreenComesBackWhole) {
  Visit(21);
  // Taken before any popup opens, as the set that has to be back after each one.
  const auto buttons = game.Buttons();
  const std::pair<const char*, const char*> entries[] = {{"OnStoreClick", "Store"},   {"OnThemeClick", "Theme"},
                                                         {"OnSigninClick", "Signin"}, {"OnHeadIconClick", "HeadIcon"},
                                                         {"OnLevelClick", "Level"},   {"OnSettingBtnClick", "Setting"},
                                                         {"onAddClick", "MiniStore"}};
  for (const auto& [button, popup] : entries) {
    game.Press(button);
    EXPECT_EQ(TopPopup(), popup);
    Settle();
    EXPECT_THAT(game.Buttons(), ::testing::UnorderedElementsAreArray(buttons)) << popup;
    EXPECT_TRUE(GameData::OpenCoins) << popup;
  }
}

TEST_F(HomeScreenTest, OnePressOfTheBackKeyOpensOrClosesTheExitQuestion) {
  Visit(7);
  for (const char* top : {"Exit", ""}) {
    game.Back();
    game.Wait(0.5);
    EXPECT_EQ(TopPopup(), top);
  }
}

TEST_F(HomeScreenTest, TheKindsWithoutAnEntryOpenAndClose) {
  Visit(7);
  // Called directly, since no button on the screen leads to them.
  for (const auto open : {&Home::OnAchievementClick, &Home::OnWheelClick}) {
    (The<Home>().*open)();
    game.Wait(0.4);
    EXPECT_TRUE(Shows("Coming soon!"));
    game.Press("OnESCBtnClick");
    game.Wait(0.4);
    EXPECT_EQ(TopPopup(), "");
  }
}

TEST_F(HomeScreenTest, EveryScheduledGiftHasAPicture) {
  Visit(7);
  const Sprite box = Sprite::Load("Sprites/Gift/Other");
  for (const DifGift_Data& row : ShareClass::giftsData) {
    // The box stands for several gifts at once, so a row with a single gift must get a different
    // picture.
    EXPECT_EQ(LevelItemController::getGiftImage(row.gifts) == box, row.gifts.size() > 1) << row.levelShow;
  }
}

TEST_F(HomeScreenTest, EverythingReturnsToItsPlaceEvenIfClearedInMidSlide) {
  Visit(21);
  const auto buttons = game.Buttons();
  const Vec3 place = The<Home>().animRt_Right[0]->Position();
  // Each slide is turned round after 0.15 seconds, before it can finish. Had the screen taken its
  // place from where it then stood, it would end up shifted. The last event must be false to bring
  // everything back.
  for (const bool clear : {true, false, true, false}) {
    EventManager::TriggerEvent("ClearHome", clear);
    game.Wait(0.15);
    if (clear) EXPECT_THAT(game.Buttons(), ::testing::IsEmpty());
  }
  game.Wait(1);
  EXPECT_THAT(game.Buttons(), ::testing::UnorderedElementsAreArray(buttons));
  EXPECT_EQ(The<Home>().animRt_Right[0]->Position(), place);
}

TEST_F(HomeScreenTest, AllFiveIdleAnimationsKeepGoingWithoutDrifting) {
  Visit(21);
  // Ten minutes let a small error per cycle add up before the swing is measured.
  game.Wait(600);
  const auto& idle = The<HomeBtnsAnimation>();
  // Gives the distance between the lowest and highest value over 12 seconds, which must cover a
  // full cycle of the animation measured.
  const auto swing = [&](const std::function<float()>& value) {
    float low = value(), high = low;
    for (int tick = 0; tick < TicksFor(12); ++tick) {
      game.Tick();
      low = std::min(low, value());
      high = std::max(high, value());
    }
    return high - low;
  };
  EXPECT_NEAR(swing([&] { return idle.themeBtn3->LocalPosition().y; }), 10, 0.01);
  EXPECT_NEAR(swing([&] { return idle.signCheck->LocalPosition().y; }), 80, 10);
  EXPECT_NEAR(swing([&] { return idle.CoinTop->LocalPosition().y; }), 300, 40);
  EXPECT_NEAR(swing([&] { return idle.levelNow->LocalScale().x; }), 0.05, 0.001);
  EXPECT_NEAR(swing([&] { return idle.playUILight->material->material->GetFloat("_RunTime"); }), 12, 0.1);
}

}  // namespace
}  // namespace quillon
