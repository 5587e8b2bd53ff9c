#pragma once

#include <string_view>

namespace quillon {

/// The kinds of popup. Each is built from the template "Prefabs/Popup/" followed by its name.
enum class PopupType {
  GameOver = 0,
  ConvicDetail = 1,
  BoosterDetail = 2,
  NewGameShow = 3,
  RewardBooster = 5,
  RewardSkin = 6,
  HeadIcon = 7,
  Test = 8,
  Setting = 9,
  PropAdd = 10,
  Achievement = 11,
  DailyClear = 12,
  NormalClear = 13,
  GuideClear = 14,
  Store = 15,
  MiniStore = 16,
  DailyReward = 17,
  Wheel = 18,
  Level = 19,
  Language = 20,
  Theme = 21,
  Rate = 22,
  Exit = 23,
  NormalDefeated = 24,
  PropToast = 25,
  Signin = 26,
  UnlockHole = 27,
  Continue = 28,
  Continue_Screw = 29,
  End = 30,
  ResetAsk = 31,
};

/// The member's name, as written above.
std::string_view NameOf(PopupType type);

}  // namespace quillon
