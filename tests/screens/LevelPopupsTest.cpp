/*
 * Shows the popups and titles that surround a level and checks their texts, timing and pictures.
 * Two different states feed them: the saved level, set by SetShownLevel, and the stage in play,
 * set by PlaySecondStageOf. The popups that close by themselves are checked shortly before and
 * shortly after their end, through a handle that turns false once the popup is gone.
 */
#include "content/level/LevelKit.h"
#include "core/GameData.h"
#include "core/GameHooks.h"
#include "engine/render/Image.h"
#include "engine/render/PicturesAhead.h"
#include "screens/level/ConvicDetailPopup.h"
#include "screens/level/CorVic.h"
#include "screens/level/NewGameShowPopup.h"
#include "screens/level/TextAnimatorManager.h"
#include "support/ScreenTest.h"

namespace quillon {
namespace {

using LevelPopupsTest = ScreenTest;

// A level has two stages, counted from 0, so level 20 is saved as its second one, 39.
void SetShownLevel(int level) { GameData::SetLevel(2 * level - 1); }
/// The banner tells of the level in play, which may be one replayed from the list.
void PlaySecondStageOf(int level) { GameHooks::stageInPlay = 2 * level - 1; }

TEST_F(LevelPopupsTest, TheStageBannerTellsAHardLevelAndIsGoneAfterTwoSeconds) {
  for (const auto& [level, hard] : {std::pair(5, true), std::pair(6, false)}) {
    PlaySecondStageOf(level);
    const Ref<Popup> popup = PopupManager::Instance()->ShowWithOutMask(PopupType::NewGameShow);
    game.Wait(1.5);
    EXPECT_THAT(game.Texts(), ::testing::Contains(hard ? "Hard Stage" : "Next Stage"));
    EXPECT_EQ(static_cast<NewGameShowPopup&>(*popup).infrom_1->color.a, hard ? 1 : 0);
    EXPECT_EQ(TopPopup(), "NewGameShow");
    // Brings the total to 2.05 seconds, just past the banner's end.
    game.Wait(0.55);
    EXPECT_FALSE(popup);
  }
}

TEST_F(LevelPopupsTest, TheCelebrationEndsBeforeTheNextStageStarts) {
  const Ref<Popup> popup = PopupManager::Instance()->ShowWithOutMask(PopupType::GameOver);
  game.Wait(3.6);
  EXPECT_EQ(TopPopup(), "GameOver");
  game.Wait(0.55);
  EXPECT_FALSE(popup);
}

TEST_F(LevelPopupsTest, EveryPictureOfTheCelebrationIsReadAheadByTheSceneThatShowsIt) {
  kit::CelebrationAhead(*panel);
  std::vector<Sprite> ahead;
  // Collected before the popup opens, so that pictures it might hold itself don't count as read
  // ahead.
  for (const PicturesAhead* holder : PicturesAhead::All())
    ahead.insert(ahead.end(), holder->sprites.begin(), holder->sprites.end());
  const Ref<Popup> popup = PopupManager::Instance()->ShowWithOutMask(PopupType::GameOver);
  int pictures = 0;
  for (const Image* image : popup->node().GetAllInChildren<Image>()) {
    if (!image->sprite) continue;
    ++pictures;
    EXPECT_NE(std::ranges::find(ahead, image->sprite), ahead.end()) << image->node().name << " is read late";
  }
  // Keeps the loop from passing on a popup without pictures.
  EXPECT_GE(pictures, 7);
}

TEST_F(LevelPopupsTest, ATitlePopsUpByCharacterFitsItsWidthAndKeepsOnlyTheLettersItUsed) {
  const LetterTitle title = kit::TitleLetters(*panel, 120, 200);
  const TextAnimatorManager& face = *title.layers.back();
  // An empty title must be accepted, and leave nothing behind that disturbs the next.
  title.Prepare("");
  // Three characters but eight bytes in UTF-8, so splitting by byte would break the letters and
  // the count below.
  title.Prepare("太棒ñ");
  title.Play();
  game.Tick(2);
  EXPECT_TRUE(Shows("太"));
  EXPECT_FALSE(Shows("ñ"));
  game.Wait(1);
  EXPECT_TRUE(Shows("ñ"));
  EXPECT_LT(face.myContent->LocalScale().x, 1);

  title.Prepare("longer");
  // The new title is prepared but not played, and its six letters have not raised the count above
  // the three of the title before.
  EXPECT_EQ(face.myItemsSon.size(), 3u);
}

TEST_F(LevelPopupsTest, TheStreakLightsItsMarksAndOpensOneBubbleAtATime) {
  SetShownLevel(20);
  // Two wins light the marks 0 and 1 and leave 2 dark.
  GameData::SetConseVic_Count(2);
  CorVic& streak = *panel->Build("Streak", [](Node& root) { kit::StreakButton(root); }).GetInChildren<CorVic>();
  streak.Init();
  EXPECT_TRUE(streak.item[1]->Icon_Unlock->IsActive());
  EXPECT_FALSE(streak.item[2]->Icon_Unlock->IsActive());

  Press("OnClick:0");
  game.Wait(1.5);
  Press("OnClick:2");
  // The second bubble is still open after 1.5 seconds and gone after 2.1, while the first has
  // already made way for it.
  game.Wait(1.5);
  EXPECT_FALSE(Shows("+10 s"));
  EXPECT_TRUE(Shows("+30 s"));
  game.Wait(0.6);
  EXPECT_FALSE(Shows("+30 s"));

  Open(PopupType::ConvicDetail);
  // The bar takes exactly 0.67 for two of three wins; 2 / 3 would not be close enough for this
  // comparison.
  EXPECT_FLOAT_EQ(static_cast<ConvicDetailPopup&>(*PopupManager::Instance()->CurrentPopup()).bar->fillAmount, 0.67f);
}

TEST_F(LevelPopupsTest, TheTutorialsButtonNamesTheLevelThatItOpens) {
  // Stage 12 belongs to level 12 / 2 + 1 = 7. At stage 3399 the button leads home instead.
  const std::tuple<int, std::string, std::string> cases[] = {{3399, "Return", "Home"}, {12, "Level 7", "Game"}};
  for (const auto& [stage, caption, scene] : cases) {
    // Leaves the scene of the pass before, so that the check below can't succeed on an old one.
    game.engine().LoadScene("Empty");
    game.Tick();
    GameData::SetLevel(stage);
    Open(PopupType::GuideClear);
    game.Wait(2.1);
    EXPECT_TRUE(Shows(caption));
    Press("OnLevelClick");
    EXPECT_EQ(game.Scene(), scene);
  }
  EXPECT_EQ(GameHooks::stageInPlay, 12);
}

}  // namespace
}  // namespace quillon
