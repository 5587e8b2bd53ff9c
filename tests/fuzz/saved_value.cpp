// A saved value of each key and type: the first byte picks the key, the second the type, the rest is the value. The
// game starts on it and reaches its first scene, and nothing it runs throws.
#include <array>
#include <cstring>

#include "Fuzz.h"
#include "drive/Driver.h"

namespace {

/// Every key that the game saves or reads.
constexpr std::array kKeys{"Level",
                           "Highestlevel",
                           "LastLevel",
                           "Level_Reward",
                           "LevelOnceData",
                           "Coin",
                           "Coin_In_Game",
                           "UndoCount",
                           "TimeCount",
                           "ScrewdriverCount",
                           "Bomb_BlockCount",
                           "ResetCount",
                           "Time_Start",
                           "Bomb_Start",
                           "UndoUseCount",
                           "TimeUseCount",
                           "ScrewdriverUseCount",
                           "Bomb_BlockUseCount",
                           "ResetUseCount",
                           "Sound",
                           "Music",
                           "Vibration",
                           "ConseVic_Count",
                           "Splash_Time",
                           "IntoCount",
                           "DailyUpdateKey",
                           "Signin_Day",
                           "DailySignInTime",
                           "IsNewDay",
                           "FreeCoinsAds_Time",
                           "FreeCoinsAds_At",
                           "FreeCoinsAds_Left",
                           "ActiveDays",
                           "NowActiveDay",
                           "RewardADCount",
                           "InnerADCount",
                           "myID",
                           "GiftSkinType",
                           "GiftSkinIndex",
                           "BGIndex",
                           "ScrewIndex",
                           "BroadIndex",
                           "HeadIconIndex",
                           "SkinSaveKey",
                           "RecordSaveKey",
                           "Complete_Level_Count",
                           "Complete_AdDisplay_Count",
                           "DailyPurchase_1",
                           "DailyPurchase_2",
                           "DailyPurchase_3",
                           "DailyPurchase_Day",
                           "IsRate",
                           "DailyRecordSaveKey",
                           "NormalLevelData",
                           "Language",
                           "ShareClassisTest",
                           "FirstInstall",
                           "InstallVersion",
                           "LevelOrderPlayer",
                           "HasRate",
                           "CalendarConfig",
                           "AchievementDatabaseSaveKey",
                           "DailyAchievementSaveKey",
                           "DailyLevelRecord",
                           "Gamed"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  // Two bytes are needed to choose the key and the type. The value itself may be empty.
  if (size < 2) return 0;
  // The remainder keeps the index inside the 65 keys: a first byte of 5 picks "Coin", and so does
  // 70, as 70 % 65 is 5.
  const char* key = kKeys[data[0] % kKeys.size()];
  const std::string_view bytes = fuzz::Text(data + 2, size - 2);
  // The text is the starting case and stays when the second byte leaves a remainder of 2;
  // remainders of 0 and 1 replace it with an integer or a float.
  Preferences::Value value = std::string(bytes);
  if (data[1] % 3 == 0) {
    std::int32_t number = 0;
    // Copies at most four bytes. A shorter input leaves the remaining bytes of the number at zero,
    // and a longer one has its tail ignored. Copying bytes also avoids reading an integer from an
    // address that may not be aligned for one.
    std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
    value = number;
  } else if (data[1] % 3 == 1) {
    float number = 0;
    // The bytes become the float's bit pattern, so NaN, the infinities and tiny denormal numbers
    // can all reach the game as saved values.
    std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
    value = number;
  }
  Driver game;
  // The value has to be saved before the launch, so that the game's start already meets it. The
  // driver is local, which gives each input its own run.
  game.prefs().Set(key, value);
  game.Launch();
  // Long enough for a sound start to leave the splash, which the last check relies on.
  game.Wait(2.5);
  // Errors are counted by the driver rather than thrown out to here, so the count must be read to
  // notice one.
  fuzz::Expect(game.ErrorCount() == 0, std::string("the game threw on a saved ") + key);
  fuzz::Expect(game.Scene() != "Splash", std::string("the game stays on the splash on a saved ") + key);
  return 0;
}
