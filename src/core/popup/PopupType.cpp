/*
 * Turns a popup kind into the name that completes its template path, by way of a table indexed by
 * the enum's values, so a new kind needs its name at exactly that position.
 */
#include "core/popup/PopupType.h"

#include "core/util/EnumNames.h"

namespace quillon {

std::string_view NameOf(PopupType type) {
  // By value; 4 is not in use.
  static constexpr std::string_view kNames[] = {
      "GameOver",      "ConvicDetail", "BoosterDetail", "NewGameShow", "",
      "RewardBooster", "RewardSkin",   "HeadIcon",      "Test",        "Setting",
      "PropAdd",       "Achievement",  "DailyClear",    "NormalClear", "GuideClear",
      "Store",         "MiniStore",    "DailyReward",   "Wheel",       "Level",
      "Language",      "Theme",        "Rate",          "Exit",        "NormalDefeated",
      "PropToast",     "Signin",       "UnlockHole",    "Continue",    "Continue_Screw",
      "End",           "ResetAsk"};
  // ResetAsk is the highest value, 31, and matches the last of the 32 entries.
  return NameByValue<PopupType::ResetAsk>(kNames, type);
}

}  // namespace quillon
