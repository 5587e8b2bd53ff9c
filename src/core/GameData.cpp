#include "core/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/analytics/ReportManager.h"
#include "core/state/Saved.h"

namespace quillon {
namespace {

constexpr const char* kSkinKey = "SkinSaveKey";
constexpr const char* kRecordKey = "RecordSaveKey";
constexpr int kStartCoins = 500;
constexpr int kFirstStreakLevel = 4;
constexpr int kMostLaunches = 999;
constexpr int kRated = 5;

struct Booster {
  const char* key;
  int startStock = 0;
  std::optional<AnalyticsEventType> useEvent{};
  int freeLevel = 0;  ///< The shown level at which its use is not reported.
};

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

std::optional<Skin>& cachedSkin = PerRun(std::optional<Skin>());
std::optional<Record>& cachedRecord = PerRun(std::optional<Record>());
std::optional<int>& cachedAdDisplayCount = PerRun(std::optional<int>());

Skin& OwnedSkins() {
  if (!cachedSkin) cachedSkin = saved::Load<Skin>(kSkinKey);
  return *cachedSkin;
}

void Own(std::vector<int> Skin::*list, int index) {
  (OwnedSkins().*list).push_back(index);
  saved::Store(kSkinKey, OwnedSkins());
}

void OwnGiftable(std::vector<int> Skin::*list, int kind, int index) {
  Own(list, index);
  if (GameHooks::skinUnlocked) GameHooks::skinUnlocked(kind, index);
}

std::vector<int> IndicesUpTo(int last) {
  std::vector<int> indices(last + 1);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

void Increment(const char* key) { device::Prefs().SetInt(key, saved::Count(key) + 1); }

/// Now, in seconds, with 30-day months and without the year.
int SecondCode() {
  const DateTime now = device::Now();
  return (now.Month() * 30 + now.Day()) * 86400 + now.SecondsOfDay();
}

}  // namespace

void GameData::Init() {
  DailyUpdate();
  EventManager::StartListening("GamePlay", this, &GameData::OnGamePlay);
}

void GameData::OnGamePlay() { SetCompleteLevelCount(CompleteLevelCount() + 1); }

void GameData::DailyUpdate() {
  const DateTime now = device::Now();
  const std::string today = fmt::format("{:02}/{:02}/{:04} ", now.Month(), now.Day(), now.Year());
  if (device::Prefs().GetString("DailyUpdateKey").starts_with(today)) return;
  device::Prefs().SetString("DailyUpdateKey", today + "00:00:00");
  device::Prefs().DeleteKey("DailyRecordSaveKey");
  if (GameHooks::setDailyGoals) GameHooks::setDailyGoals();
}

// Progress

int GameData::Level() { return saved::Count("Level", 0, kLastStage + 1); }
void GameData::SetLevel(int value) { device::Prefs().SetInt("Level", value); }
int GameData::Level_Show() { return Level() / 2 + 1; }
void GameData::RewindLevel() { SetLevel(Level_Show() * 2 - 2); }

void GameData::LevelAdd() {
  if (GameHooks::stageInPlay == Level()) {
    SetLevel(Level() + 1);
    device::Prefs().DeleteKey("NormalLevelData");
    ReportManager::AttributionReport();
  }
  ++GameHooks::stageInPlay;
  SetHighestlevel(Level());
}

int GameData::Highestlevel() { return saved::Count("Highestlevel"); }
void GameData::SetHighestlevel(int value) { device::Prefs().SetInt("Highestlevel", std::max(Highestlevel(), value)); }

int GameData::LastLevel() { return std::clamp(device::Prefs().GetInt("LastLevel", -1), -1, saved::kMaxCount); }
void GameData::SetLastLevel(int value) { device::Prefs().SetInt("LastLevel", value); }

int GameData::Level_Reward() { return saved::Count("Level_Reward"); }
void GameData::SetLevel_Reward(int value) { device::Prefs().SetInt("Level_Reward", std::max(value, 0)); }

int GameData::ConseVic_Count() { return saved::Count("ConseVic_Count", 0, kLongestStreak); }
void GameData::SetConseVic_Count(int value) {
  device::Prefs().SetInt("ConseVic_Count", Level_Show() < kFirstStreakLevel ? 0 : std::min(value, kLongestStreak));
}

std::string GameData::LevelOnceData() { return device::Prefs().GetString("LevelOnceData"); }
void GameData::LevelOnce_Data_ADD(std::string_view marker) {
  device::Prefs().SetString("LevelOnceData", LevelOnceData().append(marker));
}
bool GameData::Has_LevelOnce_Data(std::string_view marker) {
  const std::string markers = LevelOnceData();
  return !markers.empty() && markers.find(marker) != std::string::npos;
}

// Coins and boosters

int GameData::Coin() { return saved::Count("Coin", kStartCoins); }
void GameData::SetCoin(int value) {
  if (value < Coin()) EventManager::TriggerEvent("CoinChange", value);
  device::Prefs().SetInt("Coin", std::max(value, 0));
}

int GameData::Coin_In_Game() { return saved::Count("Coin_In_Game"); }
void GameData::SetCoin_In_Game(int value) { device::Prefs().SetInt("Coin_In_Game", std::max(value, 0)); }
int GameData::BankCoin_In_Game() {
  const int coins = Coin_In_Game();
  SetCoin(Coin() + coins);
  SetCoin_In_Game(0);
  return coins;
}

int GameData::Stock(PropType type) { return saved::Count(BoosterOf(type).key, BoosterOf(type).startStock); }

void GameData::SetStock(PropType type, int value) {
  const Booster& booster = BoosterOf(type);
  // The stock that a player starts with is not stored, so the very first use goes unreported.
  const bool usedOne = value == saved::Count(booster.key) - 1;
  if (usedOne && booster.useEvent && Level_Show() != booster.freeLevel) {
    ReportManager::ReportEvent(*booster.useEvent, Level_Show());
  }
  device::Prefs().SetInt(booster.key, value);
  EventManager::TriggerEvent("PropCountChange", type);
}

int GameData::UndoUseCount() { return saved::Count("UndoUseCount"); }
void GameData::SetUndoUseCount(int value) { device::Prefs().SetInt("UndoUseCount", value); }

int GameData::TimeUseCount() { return saved::Count("TimeUseCount"); }
void GameData::SetTimeUseCount(int value) { device::Prefs().SetInt("TimeUseCount", value); }

int GameData::ScrewdriverUseCount() { return saved::Count("ScrewdriverUseCount"); }
void GameData::SetScrewdriverUseCount(int value) { device::Prefs().SetInt("ScrewdriverUseCount", value); }

int GameData::Bomb_BlockUseCount() { return saved::Count("Bomb_BlockUseCount"); }
void GameData::SetBomb_BlockUseCount(int value) { device::Prefs().SetInt("Bomb_BlockUseCount", value); }

int GameData::ResetUseCount() { return saved::Count("ResetUseCount"); }
void GameData::SetResetUseCount(int value) { device::Prefs().SetInt("ResetUseCount", value); }

// Skins

int GameData::BGIndex() { return saved::Index("BGIndex", ShareClass::SkinBGUnlockType.size()); }
void GameData::SetBGIndex(int value) {
  device::Prefs().SetInt("BGIndex", value);
  EventManager::TriggerEvent("BackgroundChange");
}

int GameData::ScrewIndex() { return saved::Index("ScrewIndex", ShareClass::SkinScrewUnlockType.size()); }
void GameData::SetScrewIndex(int value) { device::Prefs().SetInt("ScrewIndex", value); }

int GameData::BroadIndex() { return saved::Index("BroadIndex", ShareClass::SkinBroadUnlockType.size()); }
void GameData::SetBroadIndex(int value) { device::Prefs().SetInt("BroadIndex", value); }

int GameData::HeadIconIndex() { return saved::Index("HeadIconIndex", kHeadIconCount); }
void GameData::SetHeadIconIndex(int value) { device::Prefs().SetInt("HeadIconIndex", value); }

int GameData::GiftSkinType() {
  const int kind = device::Prefs().GetInt("GiftSkinType");
  return kind >= 0 && kind <= 2 ? kind : -1;
}
void GameData::SetGiftSkinType(int value) { device::Prefs().SetInt("GiftSkinType", value); }

int GameData::GiftSkinIndex() {
  const int kind = GiftSkinType();
  return saved::Index("GiftSkinIndex", kind == 0   ? ShareClass::SkinBGUnlockType.size()
                                       : kind == 1 ? ShareClass::SkinBroadUnlockType.size()
                                                   : ShareClass::SkinScrewUnlockType.size());
}
void GameData::SetGiftSkinIndex(int value) { device::Prefs().SetInt("GiftSkinIndex", value); }

const Skin& GameData::skin() { return OwnedSkins(); }
void GameData::UnlockBG(int index) { OwnGiftable(&Skin::bg, 0, index); }
void GameData::UnlockBroad(int index) { OwnGiftable(&Skin::broad, 1, index); }
void GameData::UnlockScrew(int index) { OwnGiftable(&Skin::screw, 2, index); }
void GameData::UnlockHeadIcon(int index) { Own(&Skin::headIcon, index); }

void GameData::UnlockAll() {
  OwnedSkins().bg = IndicesUpTo(19);
  OwnedSkins().screw = IndicesUpTo(10);
  saved::Store(kSkinKey, OwnedSkins());
}

// Settings and profile

bool GameData::Sound() { return saved::Flag("Sound", true); }
void GameData::SetSound(bool value) { device::Prefs().SetInt("Sound", value ? 1 : 0); }

bool GameData::Music() { return saved::Flag("Music", true); }

bool GameData::Vibration() { return saved::Flag("Vibration", true); }
void GameData::SetVibration(bool value) { device::Prefs().SetInt("Vibration", value ? 1 : 0); }

std::string GameData::myID() {
  if (device::Prefs().GetString("myID").empty()) SetMyID(fmt::format("Player{}", device::Rng().Range(1000, 9999)));
  return device::Prefs().GetString("myID");
}
void GameData::SetMyID(const std::string& name) { device::Prefs().SetString("myID", name); }

int GameData::IsRate() { return saved::Count("IsRate", 0, kRated); }
void GameData::RateAdd() {
  if (IsRate() < kRated) Increment("IsRate");
}
void GameData::RateComplete() { device::Prefs().SetInt("IsRate", kRated); }

// Days

std::string GameData::timeString() {
  const DateTime now = device::Now();
  return fmt::format("{}:{}:{}", now.Day(), now.Month(), now.Year());
}

int GameData::SigninDay() { return saved::Count("Signin_Day"); }
void GameData::Sigin(const std::string& time) {
  Increment("Signin_Day");
  device::Prefs().SetString("DailySignInTime", time);
}

int GameData::IsNewDay() {
  if (device::Prefs().GetString("DailySignInTime") != timeString()) SetIsNewDay(0);
  return saved::Count("IsNewDay", 0, kClaimsPerDay);
}
void GameData::SetIsNewDay(int value) { device::Prefs().SetInt("IsNewDay", value); }

void GameData::Reset_FreeCoinsAds_Cd() { device::Prefs().SetInt("FreeCoinsAds_Time", SecondCode()); }
int GameData::Get_FreeCoinsAds_Distance() {
  const int distance = SecondCode() - saved::Count("FreeCoinsAds_Time");
  // The code has no year, so one that lies ahead is from last year.
  return distance < 0 ? saved::kMaxCount : distance;
}

bool GameData::DailyPurchase_1() { return saved::Flag("DailyPurchase_1"); }
void GameData::SetDailyPurchase_1(bool value) { device::Prefs().SetInt("DailyPurchase_1", value ? 1 : 0); }

bool GameData::DailyPurchase_2() { return saved::Flag("DailyPurchase_2"); }
void GameData::SetDailyPurchase_2(bool value) { device::Prefs().SetInt("DailyPurchase_2", value ? 1 : 0); }

bool GameData::DailyPurchase_3() { return saved::Flag("DailyPurchase_3"); }
void GameData::SetDailyPurchase_3(bool value) { device::Prefs().SetInt("DailyPurchase_3", value ? 1 : 0); }

// Statistics

Record& GameData::record() {
  if (!cachedRecord) cachedRecord = saved::Load<Record>(kRecordKey);
  return *cachedRecord;
}
void GameData::SaveRecord() { saved::Store(kRecordKey, record()); }

int GameData::SplashTime() { return saved::Count("Splash_Time"); }
void GameData::SetSplashTime(int value) { device::Prefs().SetInt("Splash_Time", value); }

int GameData::IntoCount() { return saved::Count("IntoCount"); }
void GameData::SetIntoCount(int value) { device::Prefs().SetInt("IntoCount", std::min(value, kMostLaunches)); }

int GameData::ActiveDays() { return saved::Count("ActiveDays"); }
void GameData::ActiveDaysAdd() {
  constexpr auto dayCode = [](int year, int month, int day) { return year * 372 + month * 31 + day; };
  const DateTime now = device::Now();
  const int today = dayCode(now.Year(), now.Month(), now.Day());
  if (today == device::Prefs().GetInt("NowActiveDay", dayCode(1, 1, 1))) return;
  device::Prefs().SetInt("NowActiveDay", today);
  Increment("ActiveDays");
}

int GameData::RewardADCount() { return saved::Count("RewardADCount"); }
void GameData::RewardADCountAdd() { Increment("RewardADCount"); }

int GameData::InnerADCount() { return saved::Count("InnerADCount"); }
void GameData::InnerADCountAdd() { Increment("InnerADCount"); }

int GameData::CompleteLevelCount() { return saved::Count("Complete_Level_Count"); }
void GameData::SetCompleteLevelCount(int value) { device::Prefs().SetInt("Complete_Level_Count", value); }

int GameData::CompleteAdDisplayCount() {
  if (!cachedAdDisplayCount) cachedAdDisplayCount = saved::Count("Complete_AdDisplay_Count");
  return *cachedAdDisplayCount;
}
void GameData::SetCompleteAdDisplayCount(int value) {
  if (cachedAdDisplayCount == value) return;
  cachedAdDisplayCount = value;
  device::Prefs().SetInt("Complete_AdDisplay_Count", value);
}

}  // namespace quillon
