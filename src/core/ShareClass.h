#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Gift.h"
#include "engine/scene/Math.h"
#include "engine/scene/PerRun.h"

namespace quillon {

/// How a skin is obtained.
enum class SkinLockType {
  ULock,  ///< Owned from the start.
  Level,  ///< On reaching the shown level in `ShareClass::SkinLevelUnlock`.
  Coins,
};

/// The game's fixed tables, the few values that all scenes share, and the two stage launchers.
class ShareClass {
  using enum SkinLockType;
  static std::vector<DifGift_Data> FixedGifts();

 public:
  /// The global input lock. It ends with the scene that set it.
  inline static bool& CloseInput = PerRun(false);
  /// The size of the canvas.
  inline static Vec2& screenSize = PerRun(Vec2(1080, 1920));
  /// The alpha of the next dimming mask; showing it puts the usual value back.
  static constexpr float kUsualMaskAlpha = 0.8f;
  inline static float& BlackMaskAlpha = PerRun(kUsualMaskAlpha);
  /// Where fade-ins start.
  inline static const Color transparency{1, 1, 1, 0};

  /// The velocity that nudges a stalled board outward, on either half of the panel.
  inline static const Vec2 LeftForce{-0.02f, 0};
  inline static const Vec2 RightForce{0.02f, 0};

  /// The shown level from which the clock runs.
  static constexpr int time_UnlockLevel = 6;
  /// The shown level from which a full panel suggests the screwdriver instead of undo.
  static constexpr int boosterScrew_UnlockLevel = 5;
  /// Stages below this number show no booster bar.
  static constexpr int noBoosterLevel_Max = 2;

  /// The hard shown levels, ascending.
  static const std::vector<int> Diffculty_Level;
  /// The schedule of level gifts; complete after `onInit`.
  inline static std::vector<DifGift_Data>& giftsData = PerRun(FixedGifts());

  static constexpr std::array SkinBGUnlockType{ULock, Coins, Coins, Coins, Coins, Coins, Coins, Coins, Coins};
  static constexpr std::array SkinBroadUnlockType{ULock, Coins, Coins, Coins, Coins, Coins};
  static constexpr std::array SkinScrewUnlockType{ULock, Level, Coins, Coins, Coins, Coins,
                                                  Coins, Coins, Coins, Coins, Coins, Coins};
  /// The picture of that background skin; `variant` is the letter of a version of it, such as the tutorial's.
  static std::string BackgroundPicture(int index, std::string_view variant = {}) {
    return "Sprites/Background/" + std::to_string(index) + std::string(variant);
  }
  /// By kind (0 background, 1 board, 2 screw): the shown level at which its level-locked skin unlocks.
  inline static std::map<int, int>& SkinLevelUnlock = PerRun(std::map<int, int>());

  /// Completes the tables.
  static void onInit();
  static bool IsHard(int levelShow);
  /// The first row of the schedule for a shown level, or null.
  static const DifGift_Data* GiftOf(int levelShow);

  /// The developer test mode; saved.
  static bool isTest();
  static void SetIsTest(bool on);

  /// Plays the newest stage, or goes home when there is none left, since its level list is there.
  static void GoGame();
  /// Plays a stage that the player has reached before, from the level list, leaving the saved progress where it is.
  static void Replay(int stage);
  /// Prepares the stage of the selected calendar day. The caller loads "Daily".
  static void GoDaily();
};

}  // namespace quillon
