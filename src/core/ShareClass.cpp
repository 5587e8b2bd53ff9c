/*
 * Holds the tables that are looked up by shown level, and starts stages by setting the stage in
 * play and loading the scene. `onInit` adds the repeating gifts to the fixed ones and fills the
 * skin levels; before it runs, `GiftOf` finds only the fixed rows.
 */
#include "core/ShareClass.h"

#include <algorithm>

#include "core/Device.h"
#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/app/SceneManager.h"
#include "core/state/Saved.h"

namespace quillon {
namespace {

constexpr const char* kTestKey = "ShareClassisTest";

}  // namespace

// Must stay in ascending order, since `IsHard` searches it by halving.
const std::vector<int> ShareClass::Diffculty_Level{
    5,    9,    13,   20,   25,   31,   36,   43,   48,   53,   60,   66,   73,   80,   85,   91,   97,   104,
    109,  114,  120,  127,  132,  139,  144,  150,  156,  163,  170,  177,  184,  189,  196,  203,  210,  216,
    223,  228,  233,  238,  243,  250,  255,  260,  267,  274,  280,  287,  294,  299,  305,  312,  318,  324,
    332,  341,  348,  355,  363,  370,  378,  384,  390,  399,  406,  413,  420,  426,  432,  438,  444,  453,
    460,  468,  474,  483,  492,  499,  505,  514,  521,  530,  537,  546,  552,  559,  567,  574,  583,  590,
    598,  604,  613,  621,  629,  636,  643,  650,  660,  670,  680,  691,  700,  707,  716,  727,  737,  747,
    755,  762,  771,  781,  789,  797,  807,  816,  825,  836,  846,  857,  868,  876,  885,  895,  904,  914,
    922,  930,  941,  949,  960,  969,  977,  989,  998,  1009, 1020, 1031, 1043, 1056, 1065, 1073, 1081, 1092,
    1105, 1118, 1129, 1140, 1149, 1161, 1171, 1181, 1194, 1204, 1213, 1226, 1236, 1245, 1259, 1269, 1280, 1294,
    1306, 1317, 1332, 1342, 1352, 1365, 1376, 1387, 1399, 1412, 1426, 1435, 1446, 1455, 1470, 1481, 1494, 1508,
    1520, 1531, 1541, 1551, 1566, 1583, 1593, 1604, 1616, 1626, 1641, 1656, 1670, 1686, 1696, 1707};

std::vector<DifGift_Data> ShareClass::FixedGifts() {
  using enum RewardType_In;
  using Out = RewardType_Out;
  return {
      {Out::Unlock, GameData::Undo_Unlock_Level, {{Undos_Unlock, 1}}},
      {Out::Unlock, GameData::Screwdriver_Unlock_Level, {{Screwdrivers_Unlock, 1}}},
      {Out::Unlock, GameData::Bomb_Unlock_Level, {{Bombs_Unlock, 1}}},
      {Out::Gift_Booster, 20, {{Coins, 2000}}},
      {Out::Gift_Booster, 40, {{Coins, 1000}}},
      {Out::Gift_Booster, 60, {{Resets, 4}, {Undos, 2}}},
      {Out::Skin, 13, {{Skin_Screw_1, 1}}},
      {Out::Unlock_Convic, 19, {{Convic_Unlock, 1}}},
  };
}

void ShareClass::onInit() {
  using enum RewardType_In;
  // A level meant to be out of reach, for the kinds that have no level-locked skin. The 13 for
  // screws matches the `Skin_Screw_1` row in `FixedGifts`; change both together.
  constexpr int kNever = 99999;
  SkinLevelUnlock = {{0, kNever}, {1, kNever}, {2, 13}};

  // Assigns instead of appending, so a second call rebuilds the schedule and doubles no rows.
  giftsData = FixedGifts();
  for (int round = 0; round < 112; ++round) {
    // Gives 27, 43, 57, 73 and so on up to 3373. These end in 7 or 3, so they never meet the
    // booster boxes, which fall on multiples of 20.
    for (int first : {27, 43}) giftsData.push_back({RewardType_Out::Gift_Skin, first + 30 * round, {{Skin_Gift, 1}}});
  }
  const std::vector<Gift> boxes[] = {
      {{Undos, 1}, {Screwdrivers, 1}},
      {{Coins, 500}, {Screwdrivers, 1}},
      {{Resets, 1}, {Bombs, 2}},
  };
  // The three boxes take turns: level 80 gets coins and a screwdriver, 100 resets and bombs, 120
  // the first box again. Level 60 also has a fixed row, which stands earlier and is therefore the
  // one that `GiftOf` returns.
  for (int i = 0; i < 167; ++i) giftsData.push_back({RewardType_Out::Gift_Booster, 60 + 20 * i, boxes[i % 3]});
}

bool ShareClass::IsHard(int levelShow) { return std::ranges::binary_search(Diffculty_Level, levelShow); }

const DifGift_Data* ShareClass::GiftOf(int levelShow) {
  const auto row = std::ranges::find(giftsData, levelShow, &DifGift_Data::levelShow);
  // Points into `giftsData`, so it must not be kept across a call of `onInit`.
  return row == giftsData.end() ? nullptr : &*row;
}

bool ShareClass::isTest() { return saved::Flag(kTestKey); }

void ShareClass::SetIsTest(bool on) { device::Prefs().SetInt(kTestKey, on ? 1 : 0); }

void ShareClass::GoGame() {
  // Not the list itself: the caller may have covered the screen for a change of scene already, and its popup, which
  // waits for that change, would be left standing.
  if (GameData::Level() >= GameData::kLastStage) return SceneManager::LoadScene("Home");
  GameHooks::stageInPlay = GameData::Level();
  SceneManager::LoadScene("Game");
}

void ShareClass::Replay(int stage) {
  // Only the stage in play changes; `GameData::Level()`, which `GoGame` reads, is left alone.
  GameHooks::stageInPlay = stage;
  SceneManager::LoadScene("Game");
}

// Calling an empty `std::function` throws, so the hook must be filled before this runs.
void ShareClass::GoDaily() { GameHooks::prepareDailyStage(); }

}  // namespace quillon
