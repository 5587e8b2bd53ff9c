/*
 * Checks what the player's saved state looks like in the preferences and how it is read back. One
 * table lists the integer keys with their accessors and limits, and two tests walk it: one through
 * a restart, one through damaged values. The others set the preferences or the clock of a headless
 * platform and then look at stored keys, raised events or reported analytics. Time moves in two
 * ways that are kept apart: ticks let real time pass, while SetNow only changes the date shown.
 */
#include "core/GameData.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "core/CoreTest.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/state/RealWait.h"
#include "core/state/Saved.h"
#include "progression/achievements/AchievementManager.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

using GameDataTest = CoreTest;

// One stored integer with its accessors. A profile without the key reads as fresh, and whatever
// the key holds, the getter has to stay between least and most.
struct IntKey {
  const char* key;
  int (*get)();
  void (*set)(int);
  int fresh = 0;
  int most = saved::kMaxCount;
  int least = 0;
};

// The numbers after the accessors are fresh, most and least, in that order. Each range has to
// include 2, because the restart test writes 2 through every setter and expects to find it
// unchanged.
const IntKey kIntKeys[] = {
    {"Level", GameData::Level, GameData::SetLevel, 0, 3400},
    {"Highestlevel", GameData::Highestlevel, GameData::SetHighestlevel},
    {"LastLevel", GameData::LastLevel, GameData::SetLastLevel, -1, saved::kMaxCount, -1},
    {"Level_Reward", GameData::Level_Reward, GameData::SetLevel_Reward},
    {"Coin", GameData::Coin, GameData::SetCoin, 500},
    {"Coin_In_Game", GameData::Coin_In_Game, GameData::SetCoin_In_Game},
    {"UndoCount", GameData::Undo, GameData::SetUndo, 1},
    {"TimeCount", GameData::Time, GameData::SetTime, 2},
    {"ScrewdriverCount", GameData::Screwdriver, GameData::SetScrewdriver, 1},
    {"Bomb_BlockCount", GameData::Bomb_Block, GameData::SetBomb_Block, 1},
    {"ResetCount", GameData::Reset, GameData::SetReset, 3},
    {"Time_Start", GameData::Time_Start, GameData::SetTime_Start},
    {"Bomb_Start", GameData::Bomb_Start, GameData::SetBomb_Start},
    {"UndoUseCount", GameData::UndoUseCount, GameData::SetUndoUseCount},
    {"TimeUseCount", GameData::TimeUseCount, GameData::SetTimeUseCount},
    {"ScrewdriverUseCount", GameData::ScrewdriverUseCount, GameData::SetScrewdriverUseCount},
    {"Bomb_BlockUseCount", GameData::Bomb_BlockUseCount, GameData::SetBomb_BlockUseCount},
    {"ResetUseCount", GameData::ResetUseCount, GameData::SetResetUseCount},
    {"Splash_Time", GameData::SplashTime, GameData::SetSplashTime},
    {"IntoCount", GameData::IntoCount, GameData::SetIntoCount},
    {"Complete_Level_Count", GameData::CompleteLevelCount, GameData::SetCompleteLevelCount},
    {"BGIndex", GameData::BGIndex, GameData::SetBGIndex, 0, 8},
    {"BroadIndex", GameData::BroadIndex, GameData::SetBroadIndex, 0, 5},
    {"ScrewIndex", GameData::ScrewIndex, GameData::SetScrewIndex, 0, 11},
    {"HeadIconIndex", GameData::HeadIconIndex, GameData::SetHeadIconIndex, 0, 15},
    {"GiftSkinIndex", GameData::GiftSkinIndex, GameData::SetGiftSkinIndex, 0, 11},
    {"GiftSkinType", GameData::GiftSkinType, GameData::SetGiftSkinType, 0, 2, -1},
};

TEST(GameDataRestartTest, KeysHaveTheirDefaultsAndStoredFormsAndSurviveARestart) {
  const TempDir profile;
  std::string name;
  {
    // The inner block ends the first engine and platform before the second pair starts, so
    // whatever the second pair knows has come from the profile directory.
    HeadlessPlatform platform({.profileDir = profile.Path(), .now = DateTime(2026, 3, 5, 14)});
    Engine engine(platform);
    for (const IntKey& row : kIntKeys) EXPECT_EQ(row.get(), row.fresh) << row.key;
    EXPECT_TRUE(GameData::Sound() && GameData::Music() && GameData::Vibration());
    for (const IntKey& row : kIntKeys) row.set(2);
    GameData::SetSound(false);
    GameData::SetDailyPurchase_2(true);
    GameData::UnlockBG(3);
    GameData::UnlockHeadIcon(2);
    GameData::record().tsDailyCount = 4;
    GameData::SaveRecord();
    GameData::DailyUpdate();
    GameData::Sigin(GameData::timeString());
    name = GameData::myID();
    EXPECT_THAT(name, testing::MatchesRegex("Player[1-9][0-9]{3}"));
  }
  // The seed differs from the first run, so the player name has to come from the saved profile and
  // not from the same draw made again.
  HeadlessPlatform platform({.profileDir = profile.Path(), .seed = 2});
  Engine engine(platform);
  // The whole table is compared, so one stray key fails the test. Music and Vibration are absent
  // because they were only read, and reading a default does not store it. The two dates differ in
  // form: the daily key puts the month first and drops the time of day, 14:00 becoming 00:00:00,
  // while the sign-in key puts the day first without padding.
  Preferences::Table expected{
      {"Sound", 0},
      {"DailyPurchase_2", 1},
      {"SkinSaveKey", R"({"bg":[0,3],"screw":[0],"broad":[0],"headIcon":[0,2]})"},
      {"RecordSaveKey", R"({"dailyCount":0,"tsDailyCount":4,"fullDailyCount":0,"goldenWheelCount":0,)"
                        R"("diamondWheelCount":0,"supremeWheelCount":0})"},
      {"DailyUpdateKey", "03/05/2026 00:00:00"},
      {"Signin_Day", 1},
      {"DailySignInTime", "5:3:2026"},
      {"myID", name},
  };
  for (const IntKey& row : kIntKeys) expected[row.key] = 2;
  EXPECT_EQ(platform.Prefs().All(), expected);
  EXPECT_THAT(GameData::skin().bg, ElementsAre(0, 3));
  EXPECT_EQ(GameData::record().tsDailyCount, 4);
  EXPECT_EQ(GameData::myID(), name);
}

TEST_F(GameDataTest, NumbersStayUsableWhateverTheKeyHolds) {
  for (const IntKey& row : kIntKeys) {
    // Besides the extremes and the wrong types, 16 is just past the largest of the small limits,
    // the 15 of HeadIconIndex, so it catches an index that is read without a bound.
    for (const Preferences::Value& value : std::vector<Preferences::Value>{INT_MIN, -7, 16, INT_MAX, 2.5f, "junk"}) {
      prefs.Set(row.key, value);
      EXPECT_THAT(row.get(), testing::AllOf(testing::Ge(row.least), testing::Le(row.most))) << row.key;
    }
  }
}

TEST_F(GameDataTest, DamagedRecordsAreKeptAsideAndReadAsNew) {
  // The first text is cut off, the second is valid JSON of the wrong shape, and the third has a
  // good bg beside a bad screw. One bad field discards the whole record, so bg reads as 0 alone
  // and not as 0 and 4.
  for (const char* text : {"{\"bg\":[0,", "[1,2]", R"({"bg":[0,4],"screw":"x"})"}) {
    prefs.SetString("SkinSaveKey", text);
    EXPECT_THAT(saved::Load<Skin>("SkinSaveKey").bg, ElementsAre(0)) << text;
    EXPECT_EQ(prefs.GetString(saved::BackupKey("SkinSaveKey")), text);
  }
  // A missing field is not damage: bg is kept as saved and screw takes its default.
  prefs.SetString("SkinSaveKey", R"({"bg":[0,3]})");
  EXPECT_THAT(GameData::skin().bg, ElementsAre(0, 3));
  EXPECT_THAT(GameData::skin().screw, ElementsAre(0));

  prefs.SetInt("RecordSaveKey", 7);
  prefs.SetString("AchievementDatabaseSaveKey", R"({"completeCount":3})");
  prefs.SetString("DailyRecordSaveKey", "{");
  EXPECT_EQ(GameData::record().dailyCount, 0);
  // The copy keeps the type of the original too, here a number under a key that should hold text.
  EXPECT_EQ(prefs.GetInt(saved::BackupKey("RecordSaveKey")), 7);
  EXPECT_EQ(AchievementManager::Instance().achievements().size(), 12u);
  EXPECT_TRUE(prefs.HasKey(saved::BackupKey("AchievementDatabaseSaveKey")));
}

TEST_F(GameDataTest, OnlySpendingIsAnnouncedAndSettersClamp) {
  const auto& changes = Hear<int>("CoinChange");
  // The balance starts at 500, so 600 is a gain and stays silent. The two drops are announced with
  // the amount passed in, which is why -20 is heard although 0 is what gets stored.
  for (int coins : {600, 30, -20}) GameData::SetCoin(coins);
  EXPECT_THAT(changes, ElementsAre(30, -20));
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(prefs.GetInt("Coin", -1), 0);

  GameData::SetIntoCount(1500);
  EXPECT_EQ(GameData::IntoCount(), 999);
  // The same streak of 5 reads back as 0 at level 5 and is capped at 3 at level 6.
  for (auto [stage, streak] : {std::pair{5, 0}, {6, 3}}) {
    GameData::SetLevel(stage);
    GameData::SetConseVic_Count(5);
    EXPECT_EQ(prefs.GetInt("ConseVic_Count"), streak);
  }
}

TEST_F(GameDataTest, ABoosterUseIsReportedWhenAStoredStockDropsByOneOffItsFreeLevel) {
  StartAnalytics();
  const auto& changes = Hear<PropType>("PropCountChange");
  GameData::SetLevel(12);
  // None of these may count as a use. The first 0 is one below the default of 1, but no stock was
  // stored yet; 5 is a gain; and 3 is a drop by two.
  for (int stock : {0, 5, 3}) GameData::SetUndo(stock);
  // This is a drop by one from a stored stock, yet it stays silent because the player is at the
  // free level of this booster.
  for (int stock : {5, 4}) GameData::SetTime(stock);
  EXPECT_THAT(Reported(), IsEmpty());
  GameData::SetUndo(2);
  EXPECT_THAT(Reported(), ElementsAre("Item1Use type 7"));
  GameData::SetLevel(2);
  // Undo is free at level 2, so the drop from 2 to 1 goes unreported while the stage in play is 2
  // as well.
  GameHooks::stageInPlay = 2;
  GameData::SetUndo(1);
  EXPECT_THAT(Reported(), IsEmpty());
  // A replay of level 9, or a daily stage, charged at the player's own free level: the use is the stage's.
  GameHooks::stageInPlay = 16;
  GameData::SetUndo(0);
  EXPECT_THAT(Reported(), ElementsAre("Item1Use type 2"));
  // SetUndo ran six times, with 0, 5, 3, 2, 1 and 0. The event follows each of them, whether or
  // not a use was reported.
  EXPECT_EQ(std::ranges::count(changes, PropType::Undo), 6);
}

TEST_F(GameDataTest, OnlyTheNewestStageAdvancesTheCounter) {
  GameData::SetLevel(10);
  // A replay of stage 4 moves on to stage 5 but leaves the player's counter at 10.
  GameHooks::stageInPlay = 4;
  GameData::LevelAdd();
  EXPECT_EQ(GameData::Level(), 10);
  EXPECT_EQ(GameHooks::stageInPlay, 5);

  // Saved progress of the finished stage has to go once the counter advances, or it would be there
  // for the next one.
  prefs.SetString("NormalLevelData", "{}");
  GameHooks::stageInPlay = 10;
  GameData::LevelAdd();
  EXPECT_EQ(GameData::Level(), 11);
  EXPECT_EQ(GameData::Highestlevel(), 11);
  EXPECT_FALSE(prefs.HasKey("NormalLevelData"));
}

TEST_F(GameDataTest, EachDayCountsOnceAndStartsAfresh) {
  int draws = 0;
  // The hook stands in for the drawing of goals, so its count shows how often a new day was
  // opened.
  GameHooks::setDailyGoals = [&] { ++draws; };
  const auto launchOn = [&](DateTime day) {
    platform.SetNow(day);
    GameData::DailyUpdate();
    GameData::ActiveDaysAdd();
  };
  // An unreadable date counts as an earlier day, so the first launch opens one.
  prefs.SetString("DailyUpdateKey", "junk");
  launchOn({2026, 12, 31, 8});
  GameData::Sigin(GameData::timeString());
  GameData::SetIsNewDay(1);
  prefs.SetString("DailyRecordSaveKey", "[1]");

  // A later hour of the same date changes nothing. Midnight is enough for the next day, even
  // though only an hour has passed and the year has changed.
  launchOn({2026, 12, 31, 23});
  EXPECT_EQ(std::tuple(draws, GameData::ActiveDays(), GameData::IsNewDay()), std::tuple(1, 1, 1));
  launchOn({2027, 1, 1});
  EXPECT_EQ(std::tuple(draws, GameData::ActiveDays(), GameData::IsNewDay()), std::tuple(2, 2, 0));
  EXPECT_EQ(prefs.GetInt("IsNewDay"), 1) << "reading the claims writes nothing";
  EXPECT_FALSE(prefs.HasKey("DailyRecordSaveKey"));

  GameData::Sigin(GameData::timeString());
  GameData::SetIsNewDay(2);
  // The last date is the day already opened, at a later hour. It follows two launches in the past,
  // so those must not have lowered the remembered day, or this one would count again.
  for (const DateTime back : {DateTime(2026, 12, 31, 23), DateTime(1970, 1, 1), DateTime(2027, 1, 1, 9)}) {
    launchOn(back);
    EXPECT_EQ(std::tuple(draws, GameData::ActiveDays(), GameData::IsNewDay()), std::tuple(2, 2, 2))
        << "a clock put back to " << back.ToString() << " opens no new day";
  }
}

TEST_F(GameDataTest, ASavedDayIsReadOnlyInTheFormItIsWritten) {
  // The number 4294967301 is 2^32 + 5 and would pass as day 5 if it were cut to 32 bits. The other
  // refusals cover a date that does not exist, text before or after the date, a missing year, and
  // a digit string about a million characters long.
  const struct {
    std::string text;
    std::optional<DateTime> day;
  } cases[] = {
      {"5:3:2026", DateTime(2026, 3, 5)},
      {"31:12:9999", DateTime(9999, 12, 31)},
      {"29:2:2027", std::nullopt},
      {"4294967301:3:2026", std::nullopt},
      {"5:3:2026x", std::nullopt},
      {"5:3:2026:", std::nullopt},
      {" 5:3:2026", std::nullopt},
      {"+5:3:2026", std::nullopt},
      {"5:3", std::nullopt},
      {"", std::nullopt},
      {std::string(1 << 20, '7'), std::nullopt},
  };
  for (const auto& [text, day] : cases) EXPECT_EQ(GameData::DayOf(text), day) << text.substr(0, 20);
}

TEST_F(GameDataTest, TheFreeCoinsWaitIsHalfAnHourOfRealTimeWhateverTheClockDoes) {
  // Distance is the number of seconds since the coins were taken, so this is what remains of the
  // 1800.
  const auto left = [] { return GameData::kFreeCoinsWait - GameData::Get_FreeCoinsAds_Distance(); };
  // The pairs cross the ends of months and years, a leap day and an hour that clocks may repeat,
  // and then jump backwards, a year ahead and to an empty date.
  const struct {
    DateTime taken, setTo;
  } steps[] = {
      {{2027, 1, 31, 23, 59}, {2027, 2, 1, 0, 0, 30}},
      {{2027, 1, 30, 23, 50}, {2027, 2, 1, 0, 5}},
      {{2026, 12, 31, 23, 59}, {2027, 1, 1, 0, 0, 30}},
      {{2028, 2, 29, 23, 59}, {2028, 3, 1, 0, 0, 30}},
      {{2027, 10, 31, 2, 30}, {2027, 10, 31, 1, 30}},
      {{2027, 3, 9, 12}, {2027, 3, 9, 11, 59, 59}},
      {{2027, 3, 9, 12}, {2027, 3, 8, 12}},
      {{2027, 3, 9, 12}, {2026, 3, 9, 12}},
      {{2027, 3, 9, 12}, {2028, 3, 9, 12}},
      {{2027, 3, 9, 12}, DateTime()},
  };
  for (const auto& [taken, setTo] : steps) {
    SCOPED_TRACE(taken.ToString() + " to " + setTo.ToString());
    platform.SetNow(taken);
    GameData::Reset_FreeCoinsAds_Cd();
    EXPECT_EQ(left(), 1800);
    // At 60 ticks a second this is one minute, so 1800 becomes 1740. The second minute gives 1680
    // even when the clock has jumped by a year in between.
    Ticks(60 * 60);
    EXPECT_EQ(left(), 1740);
    platform.SetNow(setTo);
    Ticks(60 * 60);
    EXPECT_EQ(left(), 1680) << "a step of the clock counts as the ticks that passed";
    // The stored moment has to follow the new clock, since a later run measures the elapsed time
    // from it.
    EXPECT_EQ(prefs.GetString("FreeCoinsAds_At"), platform.UtcNow().ToString(0)) << "and is saved at once";
  }
}

TEST_F(GameDataTest, ARealWaitCarriesOnFromWhatTheLastRunSaved) {
  // In the first row ten minutes have passed, so 1800 - 600 leaves 1200. A clock behind the saved
  // moment takes nothing off, an excessive remainder is cut to 1800, and an unreadable moment ends
  // the wait. In the March 14 row 06:55 UTC is 01:55 in New York and 03:05 is 07:05 UTC, so the
  // skipped hour must not be counted.
  const struct {
    const char* at;
    int left;
    DateTime now;
    int leftNow;
    const char* zone = "UTC";
  } saves[] = {
      {"2027-03-09T12:00:00", 1800, {2027, 3, 9, 12, 10}, 1200},
      {"2027-03-09T12:00:00", 600, {2027, 3, 9, 12, 5}, 300},
      {"2027-03-09T12:00:00", 1800, {2027, 3, 9, 11}, 1800},
      {"2027-03-09T12:00:00", 1800, {}, 1800},
      {"2027-03-09T12:00:00", 999999, {2027, 3, 9, 12}, 1800},
      {"soon", 1800, {2027, 3, 9, 12}, 0},
      // In UTC as saved now, and in local time as an older version saved it.
      {"2027-03-09T17:00:00+00:00", 1800, {2027, 3, 9, 12, 10}, 1200, "America/New_York"},
      {"2027-03-09T12:00:00", 1800, {2027, 3, 9, 12, 10}, 1200, "America/New_York"},
      {"2027-03-14T06:55:00+00:00", 1800, {2027, 3, 14, 3, 5}, 1200, "America/New_York"},
      {"2027-06-10T11:00:00+00:00", 1800, {2027, 6, 10, 16, 40}, 1200, "Asia/Kolkata"},
  };
  for (const auto& [at, saved, now, leftNow, zone] : saves) {
    SCOPED_TRACE(std::string(zone) + " " + now.ToString());
    platform.SetZone(zone);
    prefs.SetString("At", at);
    prefs.SetInt("Left", saved);
    platform.SetNow(now);
    RealWait wait("At", "Left", 1800);
    EXPECT_EQ(wait.Left(), leftNow);
    // The second wait reads what the first one wrote back. The time away must not be charged
    // twice: 1200 has to stay 1200 and not drop to 600.
    EXPECT_EQ(RealWait("At", "Left", 1800).Left(), leftNow) << "a clock that went back counts from here on";
    if (leftNow > 0) EXPECT_TRUE(prefs.GetString("At").ends_with("+00:00")) << "the next run reads it in UTC";
  }
}

TEST_F(GameDataTest, TheGiftScheduleAnswersWithTheFirstRowOfALevel) {
  using enum RewardType_In;
  ShareClass::onInit();
  EXPECT_EQ(ShareClass::giftsData.size(), 399u);
  const std::map<int, std::vector<Gift>> gifts{
      {60, {{Resets, 4}, {Undos, 2}}},  {80, {{Coins, 500}, {Screwdrivers, 1}}},
      {100, {{Resets, 1}, {Bombs, 2}}}, {120, {{Undos, 1}, {Screwdrivers, 1}}},
      {27, {{Skin_Gift, 1}}},           {3373, {{Skin_Gift, 1}}},
  };
  for (const auto& [level, items] : gifts) EXPECT_EQ(ShareClass::GiftOf(level)->gifts, items) << level;
  // A level without a gift gives a null pointer, so callers have to check before they read the
  // gifts.
  EXPECT_EQ(ShareClass::GiftOf(3), nullptr);

  EXPECT_EQ(ShareClass::Diffculty_Level.size(), 196u);
  EXPECT_TRUE(std::ranges::is_sorted(ShareClass::Diffculty_Level));
}

TEST_F(GameDataTest, AchievementsGrowWithTheirCompletions) {
  using enum AchievementID;
  // The columns are the achievement, how often it was completed, the next target and its reward.
  const std::tuple<AchievementID, int, int, int> rows[] = {
      {Level, 0, 10, 10},   {Level, 8, 230, 20}, {Level, 9, 280, 20},  {Level, -1, -220, 10}, {Undo, 2, 15, 15},
      {LogInto, 6, 20, 20}, {Golden, 1, 5, 25},  {Regular, 5, 20, 30}, {SkinBG, 2, 5, 30},    {SkinBolt, 3, 8, 30},
  };
  for (const auto& [id, completions, target, reward] : rows) {
    const auto next = AchievementManager::GetTaskChildType(id, completions).value();
    EXPECT_EQ(std::pair(next.target, next.reward), std::pair(target, reward)) << static_cast<int>(id);
  }
  // There are twelve achievements counted from 0, so 12 is the first id past the end and gives an
  // empty result.
  EXPECT_FALSE(AchievementManager::GetTaskChildType(static_cast<AchievementID>(12), 0));

  // The value 1e30 does not fit in an int. The second achievement must still come out with a
  // positive target.
  prefs.SetString("AchievementDatabaseSaveKey", R"({"completeCount":{"Level":1,"Bomb":1e30}})");
  EXPECT_EQ(AchievementManager::Instance().achievements().at(0).target, 20);
  EXPECT_GT(AchievementManager::Instance().achievements().at(1).target, 0);
}

TEST_F(GameDataTest, DailyGoalsAreTheLevelGoalAndFourDifferentOthers) {
  GameData::SetLevel(14);
  std::set<int> everDrawn;
  for (int day = 0; day < 40; ++day) {
    // Forty draws give each eligible goal ample chance to turn up, which the closing check of the
    // ids depends on.
    AchievementManager::Instance().SetDailyGoals();
    // The ordered variant keeps the fields as they were written. The plain json type would sort
    // them by name, and the pattern below would no longer match.
    const auto goals = nlohmann::ordered_json::parse(prefs.GetString("DailyAchievementSaveKey"));
    EXPECT_THAT(goals[0].dump(), testing::MatchesRegex(R"(\{"id":0,"target":(20|25|30),"reward":15,"record":14\})"));
    std::set<int> ids;
    for (const auto& goal : goals) ids.insert(goal["id"].get<int>());
    EXPECT_EQ(std::pair(goals.size(), ids.size()), std::pair(5ul, 5ul));
    // The merge moves new ids out of the set, so it has to come after the size check.
    everDrawn.merge(ids);
  }
  // Ids 7 and 8 must not be drawn, and the other ten all have to show up.
  EXPECT_THAT(everDrawn, ElementsAre(0, 1, 2, 3, 4, 5, 6, 9, 10, 11));
}

}  // namespace
}  // namespace quillon
