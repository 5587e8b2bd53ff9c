/*
 * Builds the popup that asks for a star rating and routes its taps to RatePopup. BuildRate lays
 * out the frame, and BuildStars fills the popup's star arrays, where one index stands for the same
 * star in each array and in OnStarBtnClick.
 */
#include "content/Registry.h"
#include "content/kit/Kit.h"
#include "screens/menus/GUIRotateSeqenceAnimation.h"
#include "screens/menus/RatePopup.h"

namespace quillon {
namespace {

constexpr float kStarPitch = 158;

GUIRotateSeqenceAnimation& AddShake(Node& star) {
  auto& shake = star.Add<GUIRotateSeqenceAnimation>();
  // Switched off before PlayOnEnable is set, so that the shake waits until the popup enables it.
  // The five steps take 0.45 s and end at angle 0, which leaves the star upright.
  shake.SetEnabled(false);
  shake.PlayOnEnable = shake.startFromZero = true;
  for (const float angle : {18, -16, 12, -8, 0}) {
    shake.allSequence.push_back({.rotateValue = {0, 0, angle}, .duration = 0.09, .ease = Ease::InOutSine});
  }
  return shake;
}

void BuildStars(RatePopup& popup, Node& tray) {
  popup.starSprite = {Sprite::Load("Sprites/Icon/star"), Sprite::Load("Sprites/Icon/star_empty")};
  Node& choice = tray.Child("Stars");
  // A second row of full stars at the same places as the tappable ones, but without buttons. Each
  // star in either row has its own CanvasGroup, so they can fade one by one.
  popup.StarObject_2 = tray.Child("Intro");
  for (int i = 0; i < RatePopup::kStarCount; ++i) {
    // Star 2 is the centre: star 0 lies at -316 and star 4 at 316.
    const float x = kStarPitch * static_cast<float>(i - 2);
    const auto button = kit::TapArea(choice, kStarPitch, 190).At(x, 0).OnTap(HANDLER(popup, OnStarBtnClick, i));
    const auto star = kit::Picture(button, "Icon/star_empty").Scaled(0.92f);
    popup.stars[i] = star;
    popup.starRSA[i] = AddShake(star);
    popup.star_emtpy_cav[i] = star.node().Add<CanvasGroup>();
    popup.star_cav[i] = kit::Icon(*popup.StarObject_2, "star", 147).At(x, 0).node().Add<CanvasGroup>();
  }
}

void BuildRate(Node& root) {
  auto& popup = root.Add<RatePopup>();
  const auto frame = kit::PopupFrame(popup, "rate_title", {960, 1160});
  // The frame's close button arrives with listeners of its own. They are dropped first, so that
  // closing runs only OnDeclineClick.
  frame.close->RemoveAllListeners();
  frame.close.OnTap(HANDLER(popup, OnDeclineClick));

  kit::Rays(frame, 420).At(0, 280);
  kit::Icon(frame, "trophy", 260).At(0, 280);
  kit::Label(frame, "rate_ask").At(0, 20).Wrap(780, 2);
  BuildStars(popup, kit::Picture(frame, "UI/card").At(0, -180).Sized(836, 210));
  kit::Button(frame, kit::Green, "rate_button").At(0, -405).OnTap(HANDLER(popup, OnRateBtnClick));
}

}  // namespace

void RegisterRatingPrompt(Templates& templates) { templates.Add("Prefabs/Popup/Rate", BuildRate); }

}  // namespace quillon
