/*
 * Keeps the player's state in the device preferences: getters read a key and bound what they find,
 * and setters write at once. Skins, statistics, the ad count and the last sign-in day are also
 * cached for the run, so a write must go through the functions here to keep cache and preference
 * in step. Init starts the free-coin wait, rolls the day over and then counts stages from
 * "GamePlay" events. Changes that other components must see go out through EventManager, while
 * GameHooks supplies the stage in play and takes calls for daily goals and unlocked skins.
 */
#include "core/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <tuple>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/analytics/ReportManager.h"
#include "core/state/RealWait.h"
#include "core/state/Saved.h"
#include "engine/platform/TimeZone.h"

namespace quillon {
namespace {

/// Every saved key, named once.
namespace key {
// The string, not the constant's name, is what finds a player's saved value, so changing one makes
// the game read that value as missing. The stock keys stand in the table of BoosterOf instead.
constexpr char SkinSaveKey[] = "SkinSaveKey";
constexpr char RecordSaveKey[] = "RecordSaveKey";
constexpr char ActiveDays[] = "ActiveDays";
constexpr char BGIndex[] = "BGIndex";
constexpr char Bomb_BlockUseCount[] = "Bomb_BlockUseCount";
constexpr char BroadIndex[] = "BroadIndex";
constexpr char Coin[] = "Coin";
constexpr char Coin_In_Game[] = "Coin_In_Game";
constexpr char Complete_AdDisplay_Count[] = "Complete_AdDisplay_Count";
constexpr char Complete_Level_Count[] = "Complete_Level_Count";
constexpr char ConseVic_Count[] = "ConseVic_Count";
constexpr char DailyPurchase_1[] = "DailyPurchase_1";
constexpr char DailyPurchase_2[] = "DailyPurchase_2";
constexpr char DailyPurchase_3[] = "DailyPurchase_3";
constexpr char DailyRecordSaveKey[] = "DailyRecordSaveKey";
constexpr char DailySignInTime[] = "DailySignInTime";
constexpr char DailyUpdateKey[] = "DailyUpdateKey";
constexpr char FreeCoinsAds_Time[] = "FreeCoinsAds_Time";
/// Beside the code above, which older versions wrote alone: the clock's reading and the seconds of the wait left.
constexpr char FreeCoinsAds_At[] = "FreeCoinsAds_At";
constexpr char FreeCoinsAds_Left[] = "FreeCoinsAds_Left";
constexpr char GiftSkinIndex[] = "GiftSkinIndex";
constexpr char GiftSkinType[] = "GiftSkinType";
constexpr char HeadIconIndex[] = "HeadIconIndex";
constexpr char Highestlevel[] = "Highestlevel";
constexpr char InnerADCount[] = "InnerADCount";
constexpr char IntoCount[] = "IntoCount";
constexpr char IsNewDay[] = "IsNewDay";
constexpr char IsRate[] = "IsRate";
constexpr char LastLevel[] = "LastLevel";
constexpr char Level[] = "Level";
constexpr char LevelOnceData[] = "LevelOnceData";
constexpr char Level_Reward[] = "Level_Reward";
constexpr char Music[] = "Music";
constexpr char NormalLevelData[] = "NormalLevelData";
constexpr char NowActiveDay[] = "NowActiveDay";
constexpr char ResetUseCount[] = "ResetUseCount";
constexpr char RewardADCount[] = "RewardADCount";
constexpr char ScrewIndex[] = "ScrewIndex";
constexpr char ScrewdriverUseCount[] = "ScrewdriverUseCount";
constexpr char Signin_Day[] = "Signin_Day";
constexpr char Sound[] = "Sound";
constexpr char Splash_Time[] = "Splash_Time";
constexpr char TimeUseCount[] = "TimeUseCount";
constexpr char UndoUseCount[] = "UndoUseCount";
constexpr char Vibration[] = "Vibration";
constexpr char myID[] = "myID";
}  // namespace key

constexpr int kStartCoins = 500;
// Counted in shown levels: level 4 begins at stage 6, as 6 / 2 + 1 = 4.
constexpr int kFirstStreakLevel = 4;
constexpr int kMostLaunches = 999;
constexpr int kRated = 5;

// One row of the booster table. A booster without a useEvent is never reported, and a freeLevel of
// 0 matches no shown level, since those start at 1.
struct Booster {
  const char* key;
  int startStock = 0;
  std::optional<AnalyticsEventType> useEvent{};
  int freeLevel = 0;  ///< The shown level of the stage in play at which its use is free, and so not reported.
};

// The enumerator's value is the row number, so the rows must stay in the order of PropType and a
// new type needs a row at its own place; nothing checks the range.
const Booster& BoosterOf(PropType type) {
  static constexpr Booster kBoosters[] = {
      {"UndoCount", 1, AnalyticsEventType::Item1Use, GameData::Undo_Unlock_Level},
      {"TimeCount", 2},
      {"ScrewdriverCount", 1, AnalyticsEventType::Item2Use, GameData::Screwdriver_Unlock_Level},
      {"Bomb_BlockCount", 1, AnalyticsEventType::Item3Use, GameData::Bomb_Unlock_Level},
      {"ResetCount", 3, AnalyticsEventType::Item4Use},
      {"Time_Start"},
      {"Bomb_Start"},
  };
  return kBoosters[static_cast<int>(type)];
}

// Empty means not read yet in this run. Once filled, these answer instead of the preferences, so a
// key written directly would go unnoticed until the next run.
std::optional<Skin>& cachedSkin = PerRun(std::optional<Skin>());
std::optional<Record>& cachedRecord = PerRun(std::optional<Record>());
std::optional<int>& cachedAdDisplayCount = PerRun(std::optional<int>());

// Loads on the first call and hands out the cached object itself. A caller that changes it must
// store it afterwards, or the change lasts only for this run.
Skin& OwnedSkins() {
  if (!cachedSkin) cachedSkin = saved::Load<Skin>(key::SkinSaveKey);
  return *cachedSkin;
}

// The member pointer picks the list to extend, and the whole Skin is then stored under its single
// key. The index is appended as it comes, so unlocking it a second time lists it twice.
void Own(std::vector<int> Skin::*list, int index) {
  (OwnedSkins().*list).push_back(index);
  saved::Store(key::SkinSaveKey, OwnedSkins());
}

// The kind uses the numbering of GiftSkinType: 0 background, 1 board list (broad), 2 screw. The
// hook runs after the store, so it already finds the skin owned.
void OwnGiftable(std::vector<int> Skin::*list, int kind, int index) {
  Own(list, index);
  if (GameHooks::skinUnlocked) GameHooks::skinUnlocked(kind, index);
}

// The last index is included: 19 gives the 20 entries 0 to 19.
std::vector<int> IndicesUpTo(int last) {
  std::vector<int> indices(last + 1);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

/// The day of the last sign-in, read from its saved text once a run: it is asked every frame.
auto& signInDay = PerRun(std::optional<std::optional<DateTime>>());

/// Whether today lies after that day, or there is none.
bool IsLaterThan(std::optional<DateTime> day) { return !day || device::Now().Date() > *day; }

// The outer optional tells whether the text has been read, the inner one whether it held a day.
// Without a valid day the answer is false; with a clock put back before the saved day it is still
// true.
bool SignedInToday() {
  if (!signInDay) signInDay = GameData::DayOf(device::Prefs().GetString(key::DailySignInTime));
  return !IsLaterThan(*signInDay);
}

// The preference is read again each time, so a value that saved::Count bounds is counted on from
// the bounded number.
void Increment(const char* key) { device::Prefs().SetInt(key, saved::Count(key) + 1); }

/// Now, in seconds, with 30-day months and without the year: the form that older versions read.
int SecondCode() {
  // The clock is read once, so that date and time belong to the same moment even around midnight.
  // 2 March at 00:01:00 gives (3 * 30 + 2) * 86400 + 60 = 7948860.
  const DateTime now = device::Now();
  return (now.Month() * 30 + now.Day()) * 86400 + now.SecondsOfDay();
}

/// The moment that an older version's code stands for: the latest not after now, as the code holds no year (and the
/// 31st of a month reads as the 1st of the next). A moment less than a day ahead is from a clock put back since, and
/// reads as now.
std::optional<DateTime> MomentOfCode(int code, DateTime now) {
  // Undoes SecondCode: 7948860 splits into 92 days and 60 seconds.
  const int days = code / 86400, second = code % 86400;
  std::optional<DateTime> latest;
  // The next year is tried for a clock put back across New Year: with now at 23:55 on 31 December,
  // a code for 00:05 on 1 January lies ten minutes ahead and so reads as now, not as a moment
  // almost a year old.
  for (const int year : {now.Year() - 1, now.Year(), now.Year() + 1}) {
    for (int month = 1; month <= 12; ++month) {
      // Each month is tried, as months of 30 days overlap with real ones. For 92 days, March
      // leaves day 2, while February leaves 32 and April -28, which the next check drops.
      const int day = days - month * 30;
      if (day < 1 || day > DateTime::DaysInMonth(year, month)) continue;
      const DateTime moment = DateTime(year, month, day).AddSeconds(second);
      // This ends the search at once, whatever earlier moment was found, so a clock set slightly
      // back does not turn a fresh wait into a long-finished one.
      if (moment > now && moment.SecondsSince(now) < 86400) return now;
      if (moment <= now && (!latest || moment > *latest)) latest = moment;
    }
  }
  return latest;
}

/// Where the wait stands by an older version's save.
std::optional<RealWait::Saved> FreeCoinsWaitOfCode() {
  // A code of 0 or less stands for no wait, and so does one that fits no date; both give an empty
  // result.
  const int code = saved::Count(key::FreeCoinsAds_Time);
  const auto moment = code > 0 ? MomentOfCode(code, device::Now()) : std::nullopt;
  if (!moment) return std::nullopt;
  // The code was made from the device's date and time, hence the conversion to UTC. It holds only
  // the start, so the full 1800 seconds are given as left at that moment.
  return RealWait::Saved{zone::ToUtc(*moment), static_cast<double>(GameData::kFreeCoinsWait)};
}

// Built on the first call, which in a normal launch is FollowClock at the start of Init. All
// functions about free coins share this one object.
RealWait& FreeCoinsWait() {
  static auto& wait =
      PerRun(RealWait(key::FreeCoinsAds_At, key::FreeCoinsAds_Left, GameData::kFreeCoinsWait, &FreeCoinsWaitOfCode));
  return wait;
}

}  // namespace

// Accepts exactly what timeString writes, such as "5:3:2024" for 5 March 2024. Empty text, a
// missing part, a space or anything after the year gives no day.
std::optional<DateTime> GameData::DayOf(std::string_view text) {
  int day = 0, month = 0, year = 0;
  const char *at = text.data(), *end = text.data() + text.size();
  for (int* number : {&day, &month, &year}) {
    // Every number but the first needs a colon before it. The test for the end comes first, so the
    // text is never read past its last character.
    if (number != &day && (at == end || *at++ != ':')) return std::nullopt;
    const auto [next, error] = std::from_chars(at, end, *number);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  // Three readable numbers may still name no date; the std::out_of_range of the constructor then
  // becomes an empty result instead of reaching the caller.
  try {
    return DateTime(year, month, day);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

void GameData::Init() {
  // From the first tick on, so that a step of the clock is seen as one.
  FollowClock();
  DailyUpdate();
  // The bus appends registrations, so a second Init would count each "GamePlay" twice.
  EventManager::StartListening("GamePlay", this, &GameData::OnGamePlay);
}

void GameData::OnGamePlay() { SetCompleteLevelCount(CompleteLevelCount() + 1); }

void GameData::DailyUpdate() {
  const DateTime now = device::Now();
  // Padded month/day/year with a trailing space, to which the midnight time is added when it is
  // stored. The scan below reads the three numbers back in that order and ignores the time.
  const std::string today = fmt::format("{:02}/{:02}/{:04} ", now.Month(), now.Day(), now.Year());
  int month = 0, day = 0, year = 0;
  const std::string last = device::Prefs().GetString(key::DailyUpdateKey);
  // A clock put back keeps the goals of the later day.
  if (std::sscanf(last.c_str(), "%d/%d/%d", &month, &day, &year) == 3 &&
      std::tuple(now.Year(), now.Month(), now.Day()) <= std::tuple(year, month, day)) {
    // Reached only if the saved day is today or later. An empty or unreadable text fails the scan
    // and is treated as a new day.
    return;
  }
  // The day is stored and the old daily record deleted before the hook runs, so the new goals are
  // set on a cleared record and a further call today returns early.
  device::Prefs().SetString(key::DailyUpdateKey, today + "00:00:00");
  device::Prefs().DeleteKey(key::DailyRecordSaveKey);
  if (GameHooks::setDailyGoals) GameHooks::setDailyGoals();
}

// Progress

int GameData::Level() { return saved::Count(key::Level, 0, kLastStage + 1); }
// Stores the value unchecked; the bounds are applied when Level reads it.
void GameData::SetLevel(int value) { device::Prefs().SetInt(key::Level, value); }
// Two stages make one shown level: stages 0 and 1 show as 1, stages 6 and 7 as 4.
int GameData::Level_Show() { return Level() / 2 + 1; }
// From stage 7, shown level 4, this goes to 4 * 2 - 2 = 6; from stage 6 it stays there.
void GameData::RewindLevel() { SetLevel(Level_Show() * 2 - 2); }

void GameData::MoveToStage(int stage) {
  SetLevel(stage);
  device::Prefs().DeleteKey(key::NormalLevelData);
}

// Only a win at the newest stage moves the saved progress. With Level at 7, winning stage 7 makes
// both counters 8, while winning a replayed stage 3 only moves the stage in play to 4. After the
// last stage, 3399, Level becomes 3400, which its getter still allows.
void GameData::LevelAdd() {
  if (GameHooks::stageInPlay == Level()) {
    MoveToStage(Level() + 1);
    ReportManager::AttributionReport();
  }
  // Has to follow the comparison above, which needs the number of the stage just won.
  ++GameHooks::stageInPlay;
  SetHighestlevel(Level());
}

int GameData::Highestlevel() { return saved::Count(key::Highestlevel); }
void GameData::SetHighestlevel(int value) {
  device::Prefs().SetInt(key::Highestlevel, std::max(Highestlevel(), value));
}

// Bounded here by hand because -1, for no stage in progress, is a valid value and also the
// default.
int GameData::LastLevel() { return std::clamp(device::Prefs().GetInt(key::LastLevel, -1), -1, saved::kMaxCount); }
void GameData::SetLastLevel(int value) { device::Prefs().SetInt(key::LastLevel, value); }

int GameData::Level_Reward() { return saved::Count(key::Level_Reward); }
void GameData::SetLevel_Reward(int value) { device::Prefs().SetInt(key::Level_Reward, std::max(value, 0)); }

int GameData::ConseVic_Count() { return saved::Count(key::ConseVic_Count, 0, kLongestStreak); }
void GameData::SetConseVic_Count(int value) {
  // Level_Show is read at the time of the call, so a streak set below shown level 4 is stored as
  // 0, and one above 3 as 3.
  device::Prefs().SetInt(key::ConseVic_Count, Level_Show() < kFirstStreakLevel ? 0 : std::min(value, kLongestStreak));
}

std::string GameData::LevelOnceData() { return device::Prefs().GetString(key::LevelOnceData); }
// Markers are joined without a separator and looked up as substrings, so no marker may be
// contained in another: after "ab12", a search for "ab1" also succeeds.
void GameData::LevelOnce_Data_ADD(std::string_view marker) {
  device::Prefs().SetString(key::LevelOnceData, LevelOnceData().append(marker));
}
bool GameData::Has_LevelOnce_Data(std::string_view marker) {
  const std::string markers = LevelOnceData();
  return !markers.empty() && markers.find(marker) != std::string::npos;
}

// Coins and boosters

int GameData::Coin() { return saved::Count(key::Coin, kStartCoins); }
void GameData::SetCoin(int value) {
  // Raised before the store and carrying the new value: a handler that calls Coin still gets the
  // old one. An equal or higher value raises nothing.
  if (value < Coin()) EventManager::TriggerEvent("CoinChange", value);
  device::Prefs().SetInt(key::Coin, std::max(value, 0));
}

// A price equal to the balance is accepted and leaves 0. The payment goes through SetCoin, so any
// price above 0 raises "CoinChange".
bool GameData::SpendCoins(int price) {
  if (Coin() < price) return false;
  SetCoin(Coin() - price);
  return true;
}

int GameData::Coin_In_Game() { return saved::Count(key::Coin_In_Game); }
void GameData::SetCoin_In_Game(int value) { device::Prefs().SetInt(key::Coin_In_Game, std::max(value, 0)); }
// Clearing the held coins after adding them keeps a second call from paying again; it returns 0.
// As the balance does not fall, no "CoinChange" is raised.
int GameData::BankWonCoins() {
  const int coins = Coin_In_Game();
  SetCoin(Coin() + coins);
  SetCoin_In_Game(0);
  return coins;
}

int GameData::Stock(PropType type) { return saved::Count(BoosterOf(type).key, BoosterOf(type).startStock); }

void GameData::SetStock(PropType type, int value) {
  const Booster& booster = BoosterOf(type);
  // The stock that a player starts with is not stored, so the very first use goes unreported. Which use is free
  // follows the stage in play, as the boosters do: a replay or a daily stage charges one at the player's own free
  // level.
  const bool usedOne = value == saved::Count(booster.key) - 1;
  // The same halving as Level_Show, but for the stage being played: stages 2 and 3 give 2, the
  // free level of Undo. The report itself carries Level_Show, the player's own progress.
  const int shownInPlay = GameHooks::stageInPlay / 2 + 1;
  if (usedOne && booster.useEvent && shownInPlay != booster.freeLevel) {
    ReportManager::ReportEvent(*booster.useEvent, Level_Show());
  }
  device::Prefs().SetInt(booster.key, value);
  // Raised after the store, so handlers that ask for the stock get the new number. It is raised
  // even if the number did not change.
  EventManager::TriggerEvent("PropCountChange", type);
}

int GameData::UndoUseCount() { return saved::Count(key::UndoUseCount); }
void GameData::SetUndoUseCount(int value) { device::Prefs().SetInt(key::UndoUseCount, value); }

int GameData::TimeUseCount() { return saved::Count(key::TimeUseCount); }
void GameData::SetTimeUseCount(int value) { device::Prefs().SetInt(key::TimeUseCount, value); }

int GameData::ScrewdriverUseCount() { return saved::Count(key::ScrewdriverUseCount); }
void GameData::SetScrewdriverUseCount(int value) { device::Prefs().SetInt(key::ScrewdriverUseCount, value); }

int GameData::Bomb_BlockUseCount() { return saved::Count(key::Bomb_BlockUseCount); }
void GameData::SetBomb_BlockUseCount(int value) { device::Prefs().SetInt(key::Bomb_BlockUseCount, value); }

int GameData::ResetUseCount() { return saved::Count(key::ResetUseCount); }
void GameData::SetResetUseCount(int value) { device::Prefs().SetInt(key::ResetUseCount, value); }

// Skins

int GameData::BGIndex() { return saved::Index(key::BGIndex, ShareClass::SkinBGUnlockType.size()); }
void GameData::SetBGIndex(int value) {
  device::Prefs().SetInt(key::BGIndex, value);
  // Comes after the store, as the event carries no index and handlers have to read BGIndex for it.
  EventManager::TriggerEvent("BackgroundChange");
}

int GameData::ScrewIndex() { return saved::Index(key::ScrewIndex, ShareClass::SkinScrewUnlockType.size()); }
void GameData::SetScrewIndex(int value) { device::Prefs().SetInt(key::ScrewIndex, value); }

int GameData::BroadIndex() { return saved::Index(key::BroadIndex, ShareClass::SkinBroadUnlockType.size()); }
void GameData::SetBroadIndex(int value) { device::Prefs().SetInt(key::BroadIndex, value); }

int GameData::HeadIconIndex() { return saved::Index(key::HeadIconIndex, kHeadIconCount); }
void GameData::SetHeadIconIndex(int value) { device::Prefs().SetInt(key::HeadIconIndex, value); }

// Any stored number outside 0 to 2 reads as -1, so callers need to test only for that one.
int GameData::GiftSkinType() {
  const int kind = device::Prefs().GetInt(key::GiftSkinType);
  return kind >= 0 && kind <= 2 ? kind : -1;
}
void GameData::SetGiftSkinType(int value) { device::Prefs().SetInt(key::GiftSkinType, value); }

int GameData::GiftSkinIndex() {
  const int kind = GiftSkinType();
  // The type decides which table bounds the index, so the two are read as a pair. With type -1 the
  // screw table's size applies.
  return saved::Index(key::GiftSkinIndex, kind == 0   ? ShareClass::SkinBGUnlockType.size()
                                          : kind == 1 ? ShareClass::SkinBroadUnlockType.size()
                                                      : ShareClass::SkinScrewUnlockType.size());
}
void GameData::SetGiftSkinIndex(int value) { device::Prefs().SetInt(key::GiftSkinIndex, value); }

const Skin& GameData::skin() { return OwnedSkins(); }
void GameData::UnlockBG(int index) { OwnGiftable(&Skin::bg, 0, index); }
void GameData::UnlockBroad(int index) { OwnGiftable(&Skin::broad, 1, index); }
void GameData::UnlockScrew(int index) { OwnGiftable(&Skin::screw, 2, index); }
// Head icons are not among the gift kinds, so this skips the skinUnlocked hook.
void GameData::UnlockHeadIcon(int index) { Own(&Skin::headIcon, index); }

// Replaces the two lists instead of appending, and stores once for both. The other lists stay as
// they are, and no hook is called.
void GameData::UnlockAll() {
  OwnedSkins().bg = IndicesUpTo(19);
  OwnedSkins().screw = IndicesUpTo(10);
  saved::Store(key::SkinSaveKey, OwnedSkins());
}

// Settings and profile

bool GameData::Sound() { return saved::Flag(key::Sound, true); }
void GameData::SetSound(bool value) { device::Prefs().SetInt(key::Sound, value ? 1 : 0); }

bool GameData::Music() { return saved::Flag(key::Music, true); }

bool GameData::Vibration() { return saved::Flag(key::Vibration, true); }
void GameData::SetVibration(bool value) { device::Prefs().SetInt(key::Vibration, value ? 1 : 0); }

std::string GameData::myID() {
  // The made-up name is stored at once, so later calls return the same one. Setting an empty name
  // brings a new one at the next read.
  if (device::Prefs().GetString(key::myID).empty()) SetMyID(fmt::format("Player{}", device::Rng().Range(1000, 9999)));
  return device::Prefs().GetString(key::myID);
}
void GameData::SetMyID(const std::string& name) { device::Prefs().SetString(key::myID, name); }

int GameData::IsRate() { return saved::Count(key::IsRate, 0, kRated); }
void GameData::RateAdd() {
  if (IsRate() < kRated) Increment(key::IsRate);
}
void GameData::RateComplete() { device::Prefs().SetInt(key::IsRate, kRated); }

// Days

std::string GameData::timeString() {
  const DateTime now = device::Now();
  // Day first and without padding; DayOf relies on this order, so the two must change together.
  return fmt::format("{}:{}:{}", now.Day(), now.Month(), now.Year());
}

int GameData::SigninDay() { return saved::Count(key::Signin_Day); }
void GameData::Sigin(const std::string& time) {
  Increment(key::Signin_Day);
  device::Prefs().SetString(key::DailySignInTime, time);
  // Refreshes the cached day. Without it, SignedInToday would go on answering by the previous
  // sign-in for the rest of the run. The saved claims are left alone, so once the day is today's,
  // IsNewDay returns whatever SetIsNewDay stored last.
  signInDay = DayOf(time);
}

int GameData::IsNewDay() {
  // The claims saved are those of the last sign-in's day; a later day has had none yet.
  return SignedInToday() ? saved::Count(key::IsNewDay, 0, kClaimsPerDay) : 0;
}
void GameData::SetIsNewDay(int value) { device::Prefs().SetInt(key::IsNewDay, value); }

bool GameData::IsLaterDay(std::string_view day) { return IsLaterThan(DayOf(day)); }

void GameData::Reset_FreeCoinsAds_Cd() {
  device::Prefs().SetInt(key::FreeCoinsAds_Time, SecondCode());
  FreeCoinsWait().Start();
}
int GameData::Get_FreeCoinsAds_Distance() {
  // Rounding up the rest keeps the result below 1800 until the wait is really over: with 0.4
  // seconds left it is 1800 - 1 = 1799.
  return kFreeCoinsWait - static_cast<int>(std::ceil(FreeCoinsWait().Left()));
}
void GameData::FollowClock() { FreeCoinsWait().Follow(); }
double GameData::FreeCoinsWaitAsSaved() { return FreeCoinsWait().SavedLeft(); }

bool GameData::DailyPurchase_1() { return saved::Flag(key::DailyPurchase_1); }
void GameData::SetDailyPurchase_1(bool value) { device::Prefs().SetInt(key::DailyPurchase_1, value ? 1 : 0); }

bool GameData::DailyPurchase_2() { return saved::Flag(key::DailyPurchase_2); }
void GameData::SetDailyPurchase_2(bool value) { device::Prefs().SetInt(key::DailyPurchase_2, value ? 1 : 0); }

bool GameData::DailyPurchase_3() { return saved::Flag(key::DailyPurchase_3); }
void GameData::SetDailyPurchase_3(bool value) { device::Prefs().SetInt(key::DailyPurchase_3, value ? 1 : 0); }

// Statistics

Record& GameData::record() {
  // The reference is to the cached object, so changes are seen by every later caller in this run
  // even before they are saved.
  if (!cachedRecord) cachedRecord = saved::Load<Record>(key::RecordSaveKey);
  return *cachedRecord;
}
void GameData::SaveRecord() { saved::Store(key::RecordSaveKey, record()); }

int GameData::SplashTime() { return saved::Count(key::Splash_Time); }
void GameData::SetSplashTime(int value) { device::Prefs().SetInt(key::Splash_Time, value); }

int GameData::IntoCount() { return saved::Count(key::IntoCount); }
// The limit is applied when storing, so the saved number itself stops at 999.
void GameData::SetIntoCount(int value) { device::Prefs().SetInt(key::IntoCount, std::min(value, kMostLaunches)); }

int GameData::ActiveDays() { return saved::Count(key::ActiveDays); }
void GameData::ActiveDaysAdd() {
  // A number that grows with the date, as 372 is 12 * 31: 31 January gives 62 and 1 February 63 on
  // top of the year's share, and 31 December is one below 1 January. Gaps after shorter months do
  // no harm, since codes are only compared.
  constexpr auto dayCode = [](int year, int month, int day) { return year * 372 + month * 31 + day; };
  const DateTime now = device::Now();
  const int today = dayCode(now.Year(), now.Month(), now.Day());
  // A clock put back does not count the days again.
  if (today <= device::Prefs().GetInt(key::NowActiveDay, dayCode(1, 1, 1))) return;
  device::Prefs().SetInt(key::NowActiveDay, today);
  Increment(key::ActiveDays);
}

int GameData::RewardADCount() { return saved::Count(key::RewardADCount); }
void GameData::RewardADCountAdd() { Increment(key::RewardADCount); }

int GameData::InnerADCount() { return saved::Count(key::InnerADCount); }
void GameData::InnerADCountAdd() { Increment(key::InnerADCount); }

int GameData::CompleteLevelCount() { return saved::Count(key::Complete_Level_Count); }
void GameData::SetCompleteLevelCount(int value) { device::Prefs().SetInt(key::Complete_Level_Count, value); }

int GameData::CompleteAdDisplayCount() {
  if (!cachedAdDisplayCount) cachedAdDisplayCount = saved::Count(key::Complete_AdDisplay_Count);
  return *cachedAdDisplayCount;
}
void GameData::SetCompleteAdDisplayCount(int value) {
  // An empty cache equals no number, so the first call in a run writes even if nothing was read
  // before; after that, an unchanged count costs no write.
  if (cachedAdDisplayCount == value) return;
  cachedAdDisplayCount = value;
  device::Prefs().SetInt(key::Complete_AdDisplay_Count, value);
}

}  // namespace quillon
