#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PropType.h"
#include "core/Singleton.h"
#include "core/state/Record.h"
#include "core/state/Skin.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Object.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class CoinType1;
struct LevelData;

/// The player's saved progress, stock, skins and settings: one preference key each, written at once.
/// Whatever a key holds, its getter returns a value that the game can run with.
class GameData : public Singleton<GameData> {
 public:
  /// Stages count from 0; shown level n plays stages 2n - 2 and 2n - 1.
  static constexpr int kStageCount = 3400;
  static constexpr int kLastStage = kStageCount - 1;
  /// The longest win streak that counts.
  static constexpr int kLongestStreak = 3;
  /// How many times a day the sign-in hands out its reward.
  static constexpr int kClaimsPerDay = 2;
  static constexpr int kHeadIconCount = 16;
  /// The shown levels whose gifts hand out these boosters.
  static constexpr int Undo_Unlock_Level = 2;
  static constexpr int Screwdriver_Unlock_Level = 5;
  static constexpr int Bomb_Unlock_Level = 8;

  /// Rolls the day over and starts counting stages. Once per launch.
  void Init();
  /// On the first launch of a day, replaces the daily goals.
  static void DailyUpdate();

  // Progress

  /// The newest stage reached; kLastStage + 1 once all are won.
  static int Level();
  static void SetLevel(int value);
  static int Level_Show();
  /// Moves `Level` back to the first stage of the shown level.
  static void RewindLevel();
  /// Sets `Level` to another stage and forgets the saved state of the stage that was in play.
  static void MoveToStage(int stage);
  /// A numbered stage below the saved stage counter is one replayed from the level list.
  static bool IsReplay(int stage) { return stage < Level(); }
  /// Advances after the stage in play was won.
  static void LevelAdd();
  /// Never goes down.
  static int Highestlevel();
  static void SetHighestlevel(int value);
  /// The stage in progress, or -1.
  static int LastLevel();
  static void SetLastLevel(int value);
  /// The shown level up to which the level map has handed out its gifts.
  static int Level_Reward();
  static void SetLevel_Reward(int value);
  /// The gift of the shown level has yet to be handed out; the home screen waits for it.
  static bool IsLevelGiftDue() { return Level_Reward() < Level_Show(); }
  /// The gift of the shown level is handed out, or there is none.
  static void MarkLevelGiftTaken() { SetLevel_Reward(Level_Show()); }
  /// The win streak: at most 3, and 0 before shown level 4.
  static int ConseVic_Count();
  static void SetConseVic_Count(int value);
  /// Marks of the things that are reported only once.
  static std::string LevelOnceData();
  static void LevelOnce_Data_ADD(std::string_view marker);
  static bool Has_LevelOnce_Data(std::string_view marker);

  // Coins and boosters

  /// Spending raises "CoinChange"; gains are announced by whoever grants them.
  static int Coin();
  static void SetCoin(int value);
  /// Every purchase pays through here: it takes the price if the player holds that many coins, and answers whether it
  /// did. Coins that fall short of the price are left as they are.
  static bool SpendCoins(int price);
  /// Coins picked up in a level and not yet banked.
  static int Coin_In_Game();
  static void SetCoin_In_Game(int value);
  /// The coins of a won stage or level, held until they are added to the coins; every mode banks them here. Answers
  /// how many they were.
  static int BankWonCoins();
  /// The stock of a booster. Setting it raises "PropCountChange", and reports a use when it goes down by one.
  static int Stock(PropType type);
  static void SetStock(PropType type, int value);
  static void AddStock(PropType type, int amount) { SetStock(type, Stock(type) + amount); }
  static int Undo() { return Stock(PropType::Undo); }
  static void SetUndo(int value) { SetStock(PropType::Undo, value); }
  static int Time() { return Stock(PropType::Time); }
  static void SetTime(int value) { SetStock(PropType::Time, value); }
  static int Screwdriver() { return Stock(PropType::Screwdriver); }
  static void SetScrewdriver(int value) { SetStock(PropType::Screwdriver, value); }
  static int Bomb_Block() { return Stock(PropType::Bomb_Block); }
  static void SetBomb_Block(int value) { SetStock(PropType::Bomb_Block, value); }
  static int Reset() { return Stock(PropType::Reset); }
  static void SetReset(int value) { SetStock(PropType::Reset, value); }
  static int Time_Start() { return Stock(PropType::Time_Start); }
  static void SetTime_Start(int value) { SetStock(PropType::Time_Start, value); }
  static int Bomb_Start() { return Stock(PropType::Bomb_Start); }
  static void SetBomb_Start(int value) { SetStock(PropType::Bomb_Start, value); }
  /// How often each booster was used.
  static int UndoUseCount();
  static void SetUndoUseCount(int value);
  static int TimeUseCount();
  static void SetTimeUseCount(int value);
  static int ScrewdriverUseCount();
  static void SetScrewdriverUseCount(int value);
  static int Bomb_BlockUseCount();
  static void SetBomb_BlockUseCount(int value);
  static int ResetUseCount();
  static void SetResetUseCount(int value);

  // Skins

  /// Setting it raises "BackgroundChange".
  static int BGIndex();
  static void SetBGIndex(int value);
  static int ScrewIndex();
  static void SetScrewIndex(int value);
  static int BroadIndex();
  static void SetBroadIndex(int value);
  static int HeadIconIndex();
  static void SetHeadIconIndex(int value);
  /// The skin offered as the next level gift. The type is -1 once it has been taken.
  static int GiftSkinType();
  static void SetGiftSkinType(int value);
  static int GiftSkinIndex();
  static void SetGiftSkinIndex(int value);
  static const Skin& skin();
  static void UnlockBG(int index);
  static void UnlockBroad(int index);
  static void UnlockScrew(int index);
  static void UnlockHeadIcon(int index);
  /// For developers: every background and the screws up to 10.
  static void UnlockAll();

  // Settings and profile

  static bool Sound();
  static void SetSound(bool value);
  static bool Music();
  static bool Vibration();
  static void SetVibration(bool value);
  /// The player's name; made up on first use.
  static std::string myID();
  static void SetMyID(const std::string& name);
  /// The rating prompt's state, 0 to 5.
  static int IsRate();
  static void RateAdd();
  static void RateComplete();

  // Days

  /// Today as day:month:year.
  static std::string timeString();
  static int SigninDay();
  /// Counts a sign-in on the day `time`.
  static void Sigin(const std::string& time);
  /// The sign-in claims made today.
  static int IsNewDay();
  static void SetIsNewDay(int value);
  /// Whether today lies after the day of that `timeString` text, or the text is no day. A clock put back does not
  /// make a new day: the day stays the one of the text until the clock has passed it.
  static bool IsLaterDay(std::string_view day);
  /// The day of a `timeString` text, if it is one.
  static std::optional<DateTime> DayOf(std::string_view day);
  /// Seconds between two free coins.
  static constexpr int kFreeCoinsWait = 1800;
  /// Starts the wait for the next free coins.
  static void Reset_FreeCoinsAds_Cd();
  /// Seconds of real time since the last free coins, up to `kFreeCoinsWait`: the device's clock stepping forward or
  /// back while the game runs does not count, and neither does a clock put back while it was closed.
  static int Get_FreeCoinsAds_Distance();
  /// Keeps the waits in step with real time; once a tick.
  static void FollowClock();
  /// The seconds left of the free coins' wait by what is saved, as the next run would read them. Writes nothing.
  static double FreeCoinsWaitAsSaved();
  /// Whether the shop's daily deal in that cell was taken.
  static bool DailyPurchase_1();
  static void SetDailyPurchase_1(bool value);
  static bool DailyPurchase_2();
  static void SetDailyPurchase_2(bool value);
  static bool DailyPurchase_3();
  static void SetDailyPurchase_3(bool value);

  // Statistics

  /// Change it, then call `SaveRecord`.
  static Record& record();
  static void SaveRecord();
  /// Launches; `IntoCount` stops at 999.
  static int SplashTime();
  static void SetSplashTime(int value);
  static int IntoCount();
  static void SetIntoCount(int value);
  static int ActiveDays();
  /// Counts today, unless it has been counted.
  static void ActiveDaysAdd();
  static int RewardADCount();
  static void RewardADCountAdd();
  static int InnerADCount();
  static void InnerADCountAdd();
  /// Stages started and ads shown since the last attribution milestone.
  static int CompleteLevelCount();
  static void SetCompleteLevelCount(int value);
  static int CompleteAdDisplayCount();
  static void SetCompleteAdDisplayCount(int value);

  // Values that scenes hand to each other; not saved

  /// The stages of the tutorial and the daily challenge, read on first use. Defined beside `LevelData`.
  static const std::vector<LevelData>& levels();
  inline static std::string& theLastScene = PerRun(std::string());
  /// The scene being entered is to play its transition.
  inline static bool& isAnim_Cutscence = PerRun(false);
  /// The home screen has yet to run its first popup check.
  inline static bool& IsFirstIn = PerRun(true);
  /// The coin counter of the current scene.
  inline static Ref<CoinType1>& OpenCoins = PerRun(Ref<CoinType1>());
  /// The count that a flying reward cell credits when it lands.
  inline static int& Count_Dialy = PerRun(0);
  inline static bool& use_Time_Start_Booster = PerRun(false);
  inline static bool& use_Bomb_Start_Booster = PerRun(false);
  inline static std::vector<int>& Levels_Hard = PerRun(std::vector<int>());

 private:
  void OnGamePlay();
};

}  // namespace quillon
