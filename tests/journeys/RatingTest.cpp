/*
 * Wins level 3 so that the rating prompt opens, then answers it in different ways and checks what
 * is reported, which link opens and whether the prompt may come back. The fixture plays up to the
 * prompt, and `Answers` filters the analytics events down to the ratings. The static
 * `RatePopup::isNeedContinue` carries over between prompts, so the tests raise it by hand to ask
 * for another one.
 */
#include "core/popup/PopupManager.h"
#include "drive/PlanPlayer.h"
#include "engine/render/Image.h"
#include "screens/menus/RatePopup.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RatingTest : public HomeTest {
 protected:
  void WinLevelThree() {
    SaveAtLevel(3);
    Launch();
    // One solve for each of the level's two stages.
    Solve(game);
    Solve(game);
    AwaitPopup("Rate");
  }
  void AwaitIntro() { game.Wait(1); }

  std::vector<std::string> Answers() {
    std::vector<std::string> answers;
    for (const auto& event : game.platform().Analytics().Events()) {
      if (event.name == "Rating") answers.push_back(event.value);
    }
    return answers;
  }
  static float Tilt() {
    // The cast to a reference throws if another popup is current, so call this only while the
    // prompt is open.
    const auto& prompt = dynamic_cast<RatePopup&>(*PopupManager::Instance()->CurrentPopup());
    return prompt.stars[2]->node().Euler().z;
  }
};

TEST_F(RatingTest, FiveStarsLeadToTheStoreAndThenToTheSignIn) {
  WinLevelThree();
  for (const char* button : {"OnStarBtnClick:4", "OnRateBtnClick", "OnDeclineClick"}) game.Press(button);
  AwaitIntro();
  ASSERT_EQ(TopPopup(), "Rate") << "taps during the intro do not count";

  Press("OnRateBtnClick");
  game.Wait(0.1);
  EXPECT_NE(Tilt(), 0) << "without a choice the stars shake";
  game.Wait(0.5);
  EXPECT_EQ(Tilt(), 0);
  EXPECT_THAT(Answers(), IsEmpty());

  Press("OnStarBtnClick:4");
  Press("OnRateBtnClick");
  AwaitPopup("Signin");
  EXPECT_THAT(Answers(), ElementsAre("Rate5", "Star5"));
  EXPECT_THAT(game.platform().Links(), ElementsAre(HasSubstr("quillonapp")));
}

TEST_F(RatingTest, FewerStarsOpenNoStoreAndEndTheAsking) {
  WinLevelThree();
  AwaitIntro();
  Press("OnStarBtnClick:4");
  Press("OnStarBtnClick:2");
  Press("OnRateBtnClick");
  game.Wait(1);
  // Buttons count from 0: 4 is five stars and 2 is three. Only the first tap reports a "Rate"; the
  // confirmation reports the choice that stands.
  EXPECT_THAT(Answers(), ElementsAre("Rate5", "Star3"));
  EXPECT_THAT(game.platform().Links(), IsEmpty());

  // With the flag raised, a refusal can only come from the answer already given.
  RatePopup::isNeedContinue = true;
  EXPECT_FALSE(RatePopup::Open());
}

TEST_F(RatingTest, OnlyTheCloseButtonIsAnAnswerAndTheFourthChanceNeverComes) {
  WinLevelThree();
  game.Back();
  Settle();
  EXPECT_THAT(Answers(), IsEmpty());
  EXPECT_FALSE(RatePopup::Open()) << "one win asks once";

  RatePopup::isNeedContinue = true;
  ASSERT_TRUE(RatePopup::Open());
  AwaitPopup("Rate");
  AwaitIntro();
  Press("OnDeclineClick");
  game.Wait(1);
  EXPECT_THAT(Answers(), ElementsAre("Cannel"));

  RatePopup::isNeedContinue = true;
  EXPECT_FALSE(RatePopup::Open());
}

}  // namespace
}  // namespace quillon
