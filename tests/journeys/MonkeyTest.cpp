#include "drive/Monkey.h"

#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "play/stage/DailyTarget.h"
#include "support/DailyTest.h"

namespace quillon {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class MonkeyRun : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(MonkeyRun, BreaksNothingInAnyAdMode) {
  SaveAtLevel(GetParam());
  game.prefs().SetInt("Level_Reward", GetParam() - 1);
  game.Launch();
  Monkey monkey(game, GetParam());
  for (const AdMode mode : {AdMode::kWatch, AdMode::kSkip, AdMode::kNone}) {
    game.SetAdMode(mode);
    monkey.Run(100);
  }
}

// The first level, those that bring a booster, a skin and the streak, and one with a box.
INSTANTIATE_TEST_SUITE_P(FromLevel, MonkeyRun, ::testing::Values(1, 2, 5, 8, 13, 19, 60),
                         ::testing::PrintToStringParamName());

TEST(Monkey, GetsOnAndRepeatsItselfExactly) {
  const auto run = [] {
    Driver game;
    game.Launch();
    Monkey(game, 1).Run(200);
    return std::pair(game.prefs().All(), game.engine().TickCount());
  };
  const auto first = run();
  EXPECT_GT(std::get<int>(first.first.at("Highestlevel")), 0);
  EXPECT_EQ(run(), first);
}

/// A watchdog that cannot bark proves nothing, so each invariant is broken here on purpose.
void ExpectCaught(Driver& game, const std::string& complaint, const std::function<void()>& harm) {
  Invariants invariants(game);
  invariants.Check();
  harm();
  const auto watch = [&] {
    for (int second = 0; second < 4; ++second, game.Wait(1)) invariants.Check();
  };
  EXPECT_THAT(watch, ThrowsMessage<BrokenInvariant>(HasSubstr(complaint)));
}

class Sabotage : public PlayTest {
 protected:
  void ExpectCaught(const std::string& complaint, const std::function<void()>& harm) {
    quillon::ExpectCaught(game, complaint, harm);
  }
};

TEST_F(Sabotage, OfTheSavedStateOrTheScreenIsCaught) {
  Play(10);
  ExpectCaught("has paid 5 coins, where its boards carry 4", [] { GameManagerBase::Coin_In_Game += 5; });
  ExpectCaught("overdrawn", [] { GameData::SetCoin(-1); });
  ExpectCaught("UndoCount is -1", [] { GameData::SetUndo(-1); });
  ExpectCaught("from level 10 to 9", [] { GameData::SetLevel(17); });
  expectedErrors = 1;
  ExpectCaught("oops", [&] { Engine::Guard([] { throw std::runtime_error("oops"); }); });
  ExpectCaught("Not Found",
               [&] { controller().goldsCountText->text = LanguageService::Instance().GetStringByKey("no_such_key"); });
}

TEST_F(Sabotage, OfThePinsIsCaught) {
  Play(10);
  for (const auto& [complaint, harm] : std::map<std::string, std::function<void()>>{
           {"pinned by the empty hole 0", [&] { hole(0).hasScrew = false; }},
           {"not pinned by the screw in hole 1", [&] { board(0).holes.pop_back(); }},
           {"has come off its pin",
            [&] {
              board(0).node().SetPosition({0, -3, 0});
            }},
           {"stuck on 1 pins", [&] { board(0).holes.pop_back(), hole(1).hasScrew = false; }}}) {
    ExpectCaught(complaint, harm);
    ShareClass::GoGame();
    AwaitTurn();
  }
}

// The 31st and the next month's 1st read alike in the old day code; the wait as saved tells the payments apart.
TEST_F(Sabotage, OfFreeCoinsPaidTwiceIsCaught) {
  Play(10);
  game.platform().SetNow({2027, 1, 31, 12});
  game.Wait(1);
  Invariants invariants(game);
  const DateTime paid = game.platform().Now();
  GameData::Reset_FreeCoinsAds_Cd();
  game.Wait(60);
  invariants.Check();
  game.platform().SetNow(paid.AddDays(1));
  GameData::Reset_FreeCoinsAds_Cd();
  EXPECT_THAT([&] { invariants.Check(); }, ThrowsMessage<BrokenInvariant>(HasSubstr("free coins were paid twice")));
}

// The stage stays in view for seconds after its win, and may be left or killed then.
TEST_F(Sabotage, OfAWinThatIsNotOnRecordIsCaught) {
  Play(10);
  ExpectCaught("stage 18 is won but not on record", [&] {
    for (const auto& [from, to] : {std::pair{0, 5}, {1, 6}, {2, 7}, {3, 8}}) Move(from, to);
    Await([&] { return controller().gameover; }, "the win");
    GameData::SetLevel(18);
  });
}

using DailySabotage = DailyTest;

// Taken from the calendar again, or kept in it but never saved, as a kill then leaves it.
TEST_F(DailySabotage, OfAWinThatIsNotOnRecordIsCaught) {
  for (const bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "taken back" : "not saved");
    StartAtHome();
    OpenDaily("Daily");
    const std::string unwon = game.prefs().GetString("CalendarConfig");
    ExpectCaught(game, "a daily won with 3 stars has 0 on record", [&] {
      WinIn(4);
      game.Tick();
      int stars = 0;
      saved ? void(calendar().LevelCompleted(0, stars)) : game.prefs().SetString("CalendarConfig", unwon);
    });
  }
}

TEST_F(DailySabotage, OfStarsThatAreLostIsCaught) {
  StartAtHome();
  OpenDaily("Daily");
  WinIn(4);
  AwaitPopup("DailyClear");
  Press("OnContinueClick");
  AwaitScene("Calendar");
  // As a clock set back once did, when it threw the month and its stars away.
  ExpectCaught(game, "challenge lost its 3 stars", [&] { game.prefs().SetString("CalendarConfig", ""); });
}

// As a day won before once did when it was played again: its boards paid anew. A first win pays them once.
TEST_F(DailySabotage, OfADaysBoardsPaidAgainIsCaught) {
  constexpr int kTwoStars = kDailyThreeStar + 1;
  const auto winAgain = [&] {
    AwaitPopup("DailyClear");
    Press("OnContinueClick");
    AwaitScene("Calendar");
    PlaySelectedDay();
  };
  const auto payAgain = [&] {
    WinIn(kTwoStars);
    GameData::SetCoin(GameData::Coin() + Stage::Coin_In_Game);
  };
  StartAtHome();
  OpenDaily("Daily");
  {
    Invariants honest(game);
    for (int win = 0; win < 2; ++win) {
      if (win > 0) winAgain();
      honest.Check();
      WinIn(kTwoStars);
      for (int second = 0; second < 4; ++second, game.Wait(1)) honest.Check();
    }
  }
  winAgain();
  ExpectCaught(game, "won before with 2 stars, paid its boards' 4 coins again", payAgain);

  // Nor is a win first seen after it was saved, as after a restart, whose popup then pays its new star again.
  winAgain();
  WinIn(kDailyThreeStar);
  Invariants late(game);
  late.Check();
  AwaitPopup("DailyClear");
  game.Wait(9);
  Press("OnClaimClick");
  Await([&] { return Shows("x240"); }, "the doubled coins");
  late.Check();

  SaveMonths(Month(2027, 1));
  StartAtHome();
  OpenDaily("Daily");
  ExpectCaught(game, "paid 8 coins for its boards, where they carry 4", payAgain);
}

// Months that do not follow one another: the game keeps the one that is sound by itself, and so does the check.
TEST_F(DailySabotage, OfStarsThatAreLostIsCaughtInMonthsThatDoNotFollow) {
  StartAtHome();
  OpenDaily("Daily");
  WinIn(4);
  game.Tick();
  Invariants invariants(game);
  const auto plant = [&](const Json& thisMonth) {
    game.prefs().SetString("CalendarConfig", Json{{"thisMonth", thisMonth}, {"lastMonth", Month(2025, 3, {3})}}.dump());
  };
  std::vector<int> won(31);
  won.at(14) = 3;
  plant(Month(2027, 1, won));
  game.Restart();
  const auto watch = [&] {
    for (int second = 0; second < 4; ++second, game.Wait(1)) invariants.Check();
  };
  EXPECT_NO_THROW(watch());
  EXPECT_EQ(calendar().config().thisMonth.star.at(14), 3) << "the game keeps the month that is sound by itself";
  ExpectCaught(game, "the 2027-1-15 challenge lost its 3 stars", [&] { plant(Month(2027, 1)); });
}

TEST_F(Sabotage, ThatLeavesNoWayOutIsCaught) {
  Play(10);
  Press("OnPauseClick");
  Press("OnLanguageClick");
  FindWayOut(game);
  EXPECT_EQ(TopPopup(), "");

  const auto deadEnd = ThrowsMessage<BrokenInvariant>(HasSubstr("dead end"));
  controller().gameover = true;
  EXPECT_THAT([&] { FindWayOut(game); }, deadEnd);
  // It looks ready, but no longer reads the finger.
  controller().gameover = false;
  controller().SetEnabled(false);
  EXPECT_THAT([&] { FindWayOut(game); }, deadEnd);
}

}  // namespace
}  // namespace quillon
