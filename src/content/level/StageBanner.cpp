/*
 * Builds the banner that announces a stage: a veil, a burst and a clipped strip with texts and
 * skulls, all under one group so that they fade together. It starts with the normal pictures, and
 * the popup gets normal and hard sprites in pairs to change the look.
 */
#include "content/Registry.h"
#include "content/kit/Kit.h"
#include "screens/level/NewGameShowPopup.h"

namespace quillon {
namespace {

std::array<Sprite, 2> NormalAndHard(const std::string& picture) {
  // Normal is index 0 and hard index 1, for all three pairs.
  return {Sprite::Load("Sprites/Banner/" + picture + "_normal"), Sprite::Load("Sprites/Banner/" + picture + "_hard")};
}

void BuildStageBanner(Node& root) {
  auto& popup = root.Stretched().Add<NewGameShowPopup>();
  // 60 beyond the screen on either side. The size is read once, after `Stretched` has set it.
  const float width = root.Size().x + 120;
  popup.myBG_Sprite = NormalAndHard("strip");
  popup.myPop_Sprite = NormalAndHard("burst");
  popup.myBGMask_Sprite = NormalAndHard("veil");

  Node& banner = root.Child("Banner").At(0, 120);
  popup.myAllMaskCanvas = banner.Add<CanvasGroup>();
  popup.myBgMaskImage = kit::Picture(banner, "Banner/veil_normal").Sized(width, 1100);
  popup.myBgMaskCG = popup.myBgMaskImage->node().Add<CanvasGroup>();
  popup.myPop_Blue = banner.Child("Burst").Add<CanvasGroup>();
  popup.myPopImage = kit::Picture(popup.myPop_Blue->node(), "Banner/burst_normal");

  Node& strip = banner.Child("Strip").Sized(width, 340);
  // Cuts the texts and skulls off at the strip's edges, whatever size the strip is given.
  strip.Add<RectClip>();
  popup.myAllMask = strip;
  popup.myBGImage = kit::Picture(strip, "Banner/strip_normal").Stretched();

  const kit::LabelPiece text =
      kit::Lettering(strip).Font(124).Width(660).At(0, 8).Gilded(Rgb(0xffe27a), Rgb(0x1d1660), 11);
  popup.myNormalText = text;
  popup.myNormalText2 = kit::Lettering(strip).Font(90).Width(870).Hidden();
  popup.infrom_1 = kit::Icon(strip, "skull", 104).Turned(10);
  popup.infrom_2 = kit::Icon(strip, "skull", 104).Turned(-10);
}

}  // namespace

void RegisterStageBanner(Templates& templates) { templates.Add("Prefabs/Popup/NewGameShow", BuildStageBanner); }

}  // namespace quillon
