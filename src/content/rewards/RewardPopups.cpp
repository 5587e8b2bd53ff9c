/*
 * Builds the two popups that hand over a prize, one for boosters and one for a skin, and registers
 * each builder under its prefab path. A builder adds its popup component to the root and lets
 * BuildStage lay the shared backdrop, title and caption. It then fills in the prize cells and the
 * buttons, whose taps go to the popup's own handlers.
 */
#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "content/rewards/RewardKit.h"
#include "progression/gifts/RewardBoosterPopup.h"
#include "progression/gifts/RewardSkinPopup.h"
#include "progression/gifts/SkinItem.h"
#include "progression/rewards/BoosterItem.h"

namespace quillon {
namespace {

// Buttons are 164 high, so the offer's lower edge is at -442 and the continue button's upper edge
// at -468, which leaves 26 between them.
constexpr float kPrizeY = 110, kOfferY = -360, kContinueY = -550;

/// The prizes stand straight on the dimmed screen, under the title and over a line of text.
void BuildStage(RewardPopup& popup, std::string captionKey) {
  Node& root = popup.node().Stretched();
  kit::Picture(root, "UI/glow").Sized(1150, 1150).At(0, kPrizeY).Tinted(Rgb(0xffb43c, 0.55f));
  kit::Rays(root, 1000, Rgb(0xffd76a, 0.6f)).At(0, kPrizeY);
  const kit::PicturePiece sign = kit::Picture(root, "UI/button_purple").Sized(1000, 210).At(0, 520);
  for (const float side : {-1.0f, 1.0f}) kit::Icon(sign, "screw_head", 52).At(side * 450, kit::kFaceRise);
  popup.title = kit::TitleLetters(sign.node().Child("Title").At(0, kit::kFaceRise), 96, 810, Rgb(0x35156e));
  kit::Label(root, std::move(captionKey)).Font(52).Outlined(kit::kInk).At(0, -190);
  // Only the builder is stored here; no burst is made until something calls popPs.
  popup.popPs = kit::BuildPrizeBurst;
}

/// A button in a holder, which the popup scales while the button itself only sinks.
kit::ButtonPiece HeldButton(Ref<Node>& holder, Node& root, float y, kit::Hue hue, std::string key) {
  // The holder carries the position and goes to the popup by reference, so a change of its scale
  // never meddles with the button inside.
  holder = root.Child("Holder").At(0, y);
  return kit::Button(*holder, hue, std::move(key)).Sized(580, 164);
}

void BuildRewardBooster(Node& root) {
  auto& popup = root.Add<RewardBoosterPopup>();
  BuildStage(popup, "reward_gift");
  popup.standPitch = 400;
  Node& row = root.Child("Prizes").At(0, kPrizeY);
  // Neither stand is given a place: both start in the middle of the row, and the popup gets the
  // pitch instead. At 400 apart, stands 350 wide have 50 between them.
  for (int i = 0; i < 2; ++i) {
    const kit::PicturePiece stand = kit::Picture(row, "UI/card_gold").Sized(350, 380);
    popup.boosterItems.emplace_back(kit::RewardCell(stand, 250));
  }
  HeldButton(popup.Btn_Ads, root, kOfferY, kit::Blue, "reward_double")
      .WithIcon("video")
      .OnTap(HANDLER(popup, OnClaimClick));
  HeldButton(popup.Btn_Continue, root, kContinueY, kit::Green, "reward_collect").OnTap(HANDLER(popup, OnGoClick));
}

void BuildRewardSkin(Node& root) {
  auto& popup = root.Add<RewardSkinPopup>();
  BuildStage(popup, "reward_skin");
  popup.skinItem = kit::SkinPreview(kit::Picture(root, "UI/card_gold").Sized(440, 440).At(0, kPrizeY), 360);
  HeldButton(popup.Btn_Ads, root, kOfferY, kit::Blue, "reward_unlock")
      .WithIcon("video")
      .OnTap(HANDLER(popup, OnClaimClick));
  // This holder shares kOfferY with Btn_Ads, so the two cover each other unless the popup shows
  // just one.
  HeldButton(popup.Btn_Use, root, kOfferY, kit::Green, "reward_use").OnTap(HANDLER(popup, OnUseClick));
  HeldButton(popup.Btn_Continue, root, kContinueY, kit::Orange, "reward_continue").OnTap(HANDLER(popup, OnGoClick));
}

}  // namespace

void RegisterRewardPopups(Templates& templates) {
  templates.Add("Prefabs/Popup/RewardBooster", BuildRewardBooster);
  templates.Add("Prefabs/Popup/RewardSkin", BuildRewardSkin);
}

}  // namespace quillon
