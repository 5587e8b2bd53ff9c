/*
 * Plays the stage of a day in January 2027 and checks what its number of moves earns, saves and
 * shows. The fixture starts from home with a saved month, opens the day, and wins it in a chosen
 * number of moves; the popup DailyClear then pays and leads to the calendar. Most tests compare
 * the purse, the saved month and the panel before and after such a win. Others cover boosters,
 * restarts, languages and a game killed just after the win. The last test plays with the shipped
 * plans instead of a made-up month.
 */
#include "core/EventManager.h"
#include "core/ads/AdManager.h"
#include "core/language/LanguageService.h"
#include "drive/PlanPlayer.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "play/boosters/PropBtn.h"
#include "play/stage/DailyTarget.h"
#include "progression/daily/CalendarPanel.h"
#include "progression/daily/DailyGameManager.h"
#include "progression/daily/DailyPanel.h"
#include "support/DailyTest.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

// The most moves that still earn three stars and two. kTwo is one and a half times kThree, rounded
// up: a kThree of 5 would give 16 / 2 = 8.
constexpr int kThree = kDailyThreeStar, kTwo = (3 * kDailyThreeStar + 1) / 2;
/// Two bars, each drilled twice.
constexpr int kStageCoins = 4;

class DailyStageTest : public DailyTest {
 protected:
  /// Undos, extra times and coins.
  static glm::ivec3 Purse() { return {GameData::Undo(), GameData::Time(), GameData::Coin()}; }
  // The cast is to a reference, so a stage that is not a daily one throws here instead of handing
  // on a null panel.
  DailyPanel& panel() { return dynamic_cast<DailyPanel&>(*controller().baseGP); }
  // Each reading also checks the text on the panel against the count. The text is the English one,
  // so this serves only while the game is in English.
  int Moves() {
    const int moves = dynamic_cast<DailyGameManager&>(controller()).dRecord.moves;
    EXPECT_EQ(panel().stepText->text, fmt::format("Moves: <color=#F3C195>{}</color>", moves));
    return moves;
  }
  void PlayToday(int level = 20) {
    StartAtHome(level);
    using enum PropType;
    // Set once the game is running, at 5 each, so that later checks can read what was spent: 4
    // left means one was charged. Inside this scope Undo is the booster's type and hides the
    // fixture's method of that name.
    for (const PropType type : {Undo, Screwdriver, Bomb_Block, Reset}) GameData::SetStock(type, 5);
    OpenDaily("Daily");
  }
  /// Plays the 15th, which has those stars already; a day with some is chosen on the calendar.
  void PlayTodayWithStars(int had) {
    std::vector<int> days(15);
    days.back() = had;
    SaveMonths(Month(2027, 1, days));
    StartAtHome();
    OpenDaily(had == 0 ? "Daily" : "Calendar");
    if (had > 0) PlaySelectedDay();
  }
  void Undo() {
    Use("Undo");
    AwaitTurn();
  }
  void Unscrew(int index) {
    Use("Screwdriver");
    game.Wait(0.3);
    Tap(index);
    game.Wait(2.5);
  }
};

TEST_F(DailyStageTest, EachNewStarPaysOnceOrTwiceWithTheVideoAndFliesToTheRing) {
  // The first star pays an undo, the second an extra time, the third 120 coins, and a day is paid
  // only for stars above those it had. From 0 to 2 stars gives {1, 1, 0}, which the video makes
  // {2, 2, 0}; from 1 to 2 gives the extra time alone; one star on a day that had two gives
  // nothing.
  const struct {
    int had, moves, stars;
    bool video;
    glm::ivec3 paid;
  } cases[] = {{0, kThree, 3, false, {1, 1, 120}}, {0, kThree + 1, 2, true, {2, 2, 0}},
               {0, kTwo + 1, 1, false, {1, 0, 0}}, {1, kTwo, 2, false, {0, 1, 0}},
               {2, 4, 3, true, {0, 0, 240}},       {2, kTwo + 1, 1, false, {0, 0, 0}}};
  for (const auto& [had, moves, stars, video, paid] : cases) {
    SCOPED_TRACE(fmt::format("{} moves on a day with {} stars", moves, had));
    PlayTodayWithStars(had);
    EXPECT_EQ(Stage::level, Saved()["thisMonth"]["level"][14]);
    const glm::ivec3 before = Purse();

    WinIn(moves);
    AwaitPopup("DailyClear");
    EXPECT_EQ(Saved()["thisMonth"]["star"][14], stars);
    game.Wait(9);
    EXPECT_EQ(Shows("New record!"), stars > had);
    EXPECT_EQ(Has(game.Buttons(), "OnClaimClick"), stars > had);
    EXPECT_EQ(Shows("x120"), stars == 3);
    Press(video ? "OnClaimClick" : "OnContinueClick");
    if (video) Await([&] { return Shows(stars == 3 ? "x240" : "x2"); }, "the doubled count");
    AwaitScene("Calendar");
    EXPECT_EQ(Purse() - before, paid + glm::ivec3(0, 0, had == 0 ? kStageCoins : 0))
        << "the stage's own coins as well, at the day's first win only";

    const auto& sheet = *game.engine().root().GetInChildren<CalendarPanel>();
    const auto flying = [&] { return std::ranges::count_if(sheet.flystar, [](auto& n) { return n->IsActive(); }); };
    EXPECT_EQ(flying(), std::max(stars - had, 0));
    game.Wait(1.2);
    // The ring is full at 93 stars, three for each of January's 31 days. After 1.2 seconds it must
    // still show the old number, since the stars are in flight; 0.7 seconds later they have landed
    // and the new number is in.
    EXPECT_FLOAT_EQ(sheet.progressImage->fillAmount * 93, static_cast<float>(had));
    game.Wait(0.7);
    EXPECT_FLOAT_EQ(sheet.progressImage->fillAmount * 93, static_cast<float>(stars));
    EXPECT_EQ(flying(), 0);
  }
}

// A day won with fewer than three stars, played again and again until it has them all.
TEST_F(DailyStageTest, ADaysBoardsPayAtItsFirstWinOnlyAndABetterReplayItsNewStar) {
  SaveMonths(Month(2027, 1));
  PlayToday();
  // Only coins are compared. The first win earns one star, whose undo does not show here, and the
  // boards' 4 coins. The same result again pays nothing, the second star pays an extra time and so
  // no coins either, and the third brings 120.
  const struct {
    int moves, coins;
  } wins[] = {{kTwo + 1, kStageCoins}, {kTwo + 1, 0}, {kThree + 1, 0}, {kThree, 120}};
  for (int win = 0; win < std::ssize(wins); ++win) {
    SCOPED_TRACE(fmt::format("win {}", win + 1));
    if (win > 0) PlaySelectedDay();
    const int before = GameData::Coin();
    WinIn(wins[win].moves);
    AwaitPopup("DailyClear");
    Press("OnContinueClick");
    AwaitScene("Calendar");
    EXPECT_EQ(GameData::Coin() - before, wins[win].coins);
  }
  EXPECT_EQ(Saved()["thisMonth"]["star"][14], 3);
}

// A day won before pays its boards nothing, so leaving it loses nothing either.
TEST_F(DailyStageTest, OnlyADayNotYetWonWarnsOfItsCoinsWhenLeft) {
  for (const int had : {0, 1}) {
    SCOPED_TRACE(fmt::format("a day with {} stars", had));
    PlayTodayWithStars(had);
    Move(0, 5);
    Move(1, 6);
    AwaitCleared(1);
    game.Press("OnPauseClick");
    AwaitPopup("Setting");
    Press("OnHomeClick");
    game.Wait(1);
    EXPECT_EQ(Shows("You will lose"), had == 0);
    // A day with coins to lose asks first and needs a second press; a day won before has already
    // left at the first.
    if (had == 0) Press("OnHomeClick");
    AwaitScene("Home");
  }
}

TEST_F(DailyStageTest, OnlyItsOwnVideoDoublesAndOnlyOnce) {
  PlayToday();
  WinIn(4);
  AwaitPopup("DailyClear");
  const glm::ivec3 before = Purse();
  game.ads().SetMode(AdMode::kSkip);
  Press("OnClaimClick");
  game.Wait(3);
  // Stands for the end of some other video, one that pays an undo. The popup hears the same event
  // and must not take it for its own.
  AdManager::rewardType = RewardType::Undo;
  EventManager::TriggerEvent("RewardFinish");
  EXPECT_EQ(Purse(), before);

  game.ads().SetMode(AdMode::kWatch);
  Press("OnClaimClick");
  Await([&] { return Purse() != before; }, "the reward");
  EventManager::TriggerEvent("RewardFinish");
  game.Back();
  AwaitScene("Calendar");
  // The plain reward was in the purse before the popup's video, so only the second half is
  // measured here: {1, 1, 120}, not {2, 2, 240}. The extra RewardFinish above must not add a third
  // share.
  EXPECT_EQ(Purse() - before, glm::ivec3(1, 1, 120));
}

TEST_F(DailyStageTest, UndoTakesBackAMoveAndToolsCountNone) {
  PlayToday();
  Undo();
  EXPECT_EQ(Moves(), 0);
  Unscrew(0);
  EXPECT_EQ(Screws(), (std::vector{1, 2, 3}));
  EXPECT_EQ(Moves(), 0);
  Undo();
  EXPECT_EQ(Screws(), (std::vector{0, 1, 2, 3}));
  EXPECT_EQ(Moves(), 0) << "undoing the screwdriver must not earn a move";

  Move(0, 5);
  Move(5, 6);
  EXPECT_EQ(Moves(), 2);
  Undo();
  EXPECT_EQ(Moves(), 1);

  Use("Bomb_Block");
  game.Wait(0.3);
  game.TapWorld(board(1).node().Position());
  AwaitCleared(1);
  EXPECT_EQ(Moves(), 1);
  // Undo was used three times but charged twice, 5 - 2 = 3: the first came when there was nothing
  // to take back. The screwdriver and the bomb cost one each.
  EXPECT_EQ(std::tuple(GameData::Undo(), GameData::Screwdriver(), GameData::Bomb_Block()), std::tuple(3, 4, 4));
}

TEST_F(DailyStageTest, TheMovesAreCountedInTheLanguageChosenWithItsOwnColon) {
  PlayToday();
  Move(0, 5);
  // No move is made between the languages, so the label has to be written anew by the change
  // itself. The colon belongs to the language: a full-width one for 1, a space before it for 4.
  for (const auto& [language, shown] :
       {std::pair(1, "步数：<color=#F3C195>1</color>"), std::pair(4, "Coups : <color=#F3C195>1</color>"),
        std::pair(0, "Moves: <color=#F3C195>1</color>")}) {
    LanguageService::Instance().SetCurrentLanguage(language);
    EXPECT_EQ(panel().stepText->text, shown);
  }
}

TEST_F(DailyStageTest, TheBarRunsDownPastTheStars) {
  PlayToday();
  // Past twice kThree the bar stays empty and one star stays lit, however many moves follow. The
  // last case goes back to 0, as a restart does, and everything must light up again.
  const struct {
    int moves;
    float fill;
    int lit;
  } cases[] = {{0, 1, 3}, {kThree, 0.6666f, 3}, {kTwo, 0.3333f, 2}, {2 * kThree, 0, 1}, {99, 0, 1}, {0, 1, 3}};
  for (const auto& [moves, fill, lit] : cases) {
    panel().SetStep(moves);
    EXPECT_NEAR(panel().progress->fillAmount, fill, 1e-4) << moves;
    // The light rides on the end of the bar: at 465 when it is full, near 311.6 at two thirds and
    // at 5 when it is empty.
    EXPECT_NEAR(panel().lightRt->AnchoredPosition().x, 5 + 460 * fill, 0.1) << moves;
    const auto isLit = [&](const auto& star) { return star->sprite.texture == panel().sprites[0].texture; };
    EXPECT_EQ(std::ranges::count_if(panel().stars, isLit), lit) << moves;
  }
}

// No reset booster is offered beside it: it would charge a reset for what the button does free.
TEST_F(DailyStageTest, TheRestartIsFreeAndBeginsWithNothingClearedAndNothingToUndo) {
  PlayToday();
  EXPECT_THAT(game.Buttons(), testing::Not(testing::Contains("OnBtnClick:Reset")));
  // The second round shows that a restarted stage can be played and restarted just like the first.
  for (int restart = 0; restart < 2; ++restart) {
    Move(0, 5);
    Move(1, 6);
    AwaitCleared(1);
    Press("OnResetClick");
    AwaitTurn();
    EXPECT_EQ(GameData::Reset(), 5);
    EXPECT_EQ(Stage::completeCount, 0);
    EXPECT_EQ(Stage::Coin_In_Game, 0) << "the coins went back with the boards";
    Undo();
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Screws(), (std::vector{0, 1, 2, 3}));
  }
  WinIn(4);
  EXPECT_EQ(Stage::completeCount, 2);
  EXPECT_EQ(Stage::Coin_In_Game, 4);
}

TEST_F(DailyStageTest, AfterTheWinNothingImprovesTheGrade) {
  PlayToday();
  // One move too many for three stars, so a single undo that still worked would raise the grade.
  WinIn(kThree + 1);
  for (const char* button : {"OnBtnClick:Undo", "OnBtnClick:Bomb_Block", "OnResetClick"}) {
    game.Press(button);
    game.Wait(0.2);
  }
  EXPECT_EQ(Moves(), kThree + 1);
  EXPECT_FALSE(Stage::IsInBoosterMode());
  game.Back();
  AwaitPopup("DailyClear");
  EXPECT_THAT(game.Popups(), testing::ElementsAre("DailyClear")) << "a won stage has no pause";
  EXPECT_EQ(Saved()["thisMonth"]["star"][14], 2);
  game.Back();
  AwaitScene("Calendar");
}

TEST_F(DailyStageTest, AWinIsSavedAtOnceAndOnlyItsPopupLeadsOn) {
  enum class Then { kKillAtOnce, kKillBeforeThePopup, kPauseOrBack };
  for (const Then then : {Then::kKillAtOnce, Then::kKillBeforeThePopup, Then::kPauseOrBack}) {
    SCOPED_TRACE(fmt::format("way {}", static_cast<int>(then)));
    SaveMonths(Month(2027, 1));
    PlayToday();
    const glm::ivec3 before = Purse();
    WinIn(4);

    if (then == Then::kKillAtOnce || then == Then::kKillBeforeThePopup) {
      // Killed either in the very moment of the win or shortly before its popup would open. In
      // both cases the stars and the reward must be there after the restart, though nobody has
      // pressed a button to collect them.
      game.Wait(then == Then::kKillAtOnce ? 0 : 3.4);
      game.Restart();
      AwaitScene("Home");
    } else {
      for (const bool byKey : {false, true}) {
        byKey ? game.Back() : game.Press("OnPauseClick");
        game.Wait(0.5);
        EXPECT_THAT(game.Popups(), testing::IsEmpty()) << "nothing may leave the stage before its popup";
      }
      AwaitPopup("DailyClear");
      Press("OnContinueClick");
      AwaitScene("Calendar");
    }
    EXPECT_EQ(Saved()["thisMonth"]["star"][14], 3);
    EXPECT_EQ(Purse() - before, glm::ivec3(1, 1, 120 + kStageCoins));
  }
}

// As in a replay, the stage in play decides which booster is free: list entry 8 is on level 5, where the screwdriver
// is. The player's own level gives nothing here, or one who stays at level 5 would have it free in every daily. What
// is unlocked is the player's own: an early entry locks nothing, and a player short of level 5 has no screwdriver.
TEST_F(DailyStageTest, TheFreeBoosterFollowsTheStageInPlayNotThePlayersLevel) {
  // `index` is the day's entry in the stage list and `left` what remains of five screwdrivers.
  // Entries 8 and 9 leave 5, a free use; entry 10 leaves 4, a paid one. In the last case 5 are
  // left for another reason: the player at level 4 has no screwdriver yet, and the screw stays in.
  const struct {
    int level, index, left;
    bool unscrews;
  } cases[] = {{20, 8, 5, true}, {20, 9, 5, true}, {20, 10, 4, true},
               {20, 2, 4, true}, {5, 40, 4, true}, {4, 8, 5, false}};
  for (const auto& [level, index, left, unscrews] : cases) {
    SCOPED_TRACE(fmt::format("list entry {} at level {}", index, level));
    Json month = Month(2027, 1);
    month["level"] = std::vector(31, index);
    SaveMonths(month);
    PlayToday(level);
    // The stage is restarted first, so what is free has to hold on a board begun anew.
    Press("OnResetClick");
    AwaitTurn();
    Unscrew(0);
    EXPECT_EQ(hole(0).hasScrew, !unscrews);
    EXPECT_EQ(GameData::Screwdriver(), left);
    EXPECT_EQ(panel().Booster_Bomb->lockGo->IsActive(), level < 8);
  }
}

using ShippedDailyTest = HomeTest;

TEST_F(ShippedDailyTest, ThePlansEarnThreeStarsDayAfterDay) {
  Visit(20);
  Press("OnDailyClick");
  // Five days, from the 15th back to the 11th: after each win the calendar's play button leads to
  // the day before. GetStar counts from 0, so day 15 is entry 14. The press after the 11th opens
  // one more stage, which is not played.
  for (int day = 15; day > 10; --day) {
    AwaitScene("Daily");
    Solve(game);
    AwaitPopup("DailyClear");
    Press("OnContinueClick");
    AwaitScene("Calendar");
    EXPECT_EQ(CalendarData::Instance().GetStar()[day - 1], 3) << "day " << day;
    Press("OnPlayClick");
  }
}

}  // namespace
}  // namespace quillon
