/*
 * Lays out the popups that end a level. Both won ones hang their content on `ClearElements`, which
 * fills the popup's element list and answers an empty place; each builder then puts its own button
 * there and keeps the caption in `btnText`. The lost one is a plain frame with an icon.
 */
#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "screens/level/DefeatedPopup.h"
#include "screens/level/GuideClearPopup.h"

namespace quillon {
namespace {

void BuildGuideClear(Node& root) {
  auto& popup = root.Add<GuideClearPopup>();
  // Moves the button's place up from the y -560 that `ClearElements` gives it.
  Node& place = kit::ClearElements(popup, "guide_clear_title").At(0, -340);
  const kit::ButtonPiece button = kit::Button(place, kit::Green, "").Sized(560, 180);
  button.OnTap(HANDLER(popup, OnLevelClick)).Caption().fontSize = 72;
  popup.btnText = button.Caption();
}

void BuildNormalClear(Node& root) {
  auto& popup = root.Add<ClearPopup>();
  Node& place = kit::ClearElements(popup, "clear_title").At(0, -340);
  popup.btnText = kit::Button(place, kit::Green, "continue").OnTap(HANDLER(popup, OnESCBtnClick)).Caption();
}

void BuildDefeated(Node& root) {
  Node& body = kit::PopupFrame(root.Add<DefeatedPopup>(), "defeated_title", {860, 640});
  kit::Icon(body, "broken_heart", 300).At(0, -30);
}

}  // namespace

Node& kit::ClearElements(ClearPopup& popup, std::string titleKey) {
  using enum ClearPopup::Element;
  constexpr float kTrophyY = 150;
  auto& elements = popup.animRts;
  // Comes first because the slots below are written by index. It also cuts off whatever lies
  // beyond `kElementCount`, so a popup must add elements of its own after this call.
  elements.resize(kElementCount);
  Node& root = popup.node().Stretched();
  Node& confetti = root.Child("Confetti").Hidden();
  // Tilt counts to the left, so the left cannon's -16 leans right and both shoot towards the
  // middle. The parent stays hidden until the confetti is due.
  ConfettiCannon(confetti, -16).At(-560, -500);
  ConfettiCannon(confetti, 16).At(560, -500);
  elements[kConfetti] = confetti;

  Node& stage = root.Child("Stage");
  elements[kStage] = stage;

  elements[kRays] = Picture(stage, "UI/rays").Sized(1000, 1000).Tinted(Rgb(0xffd76a, 0.7f)).At(0, kTrophyY);
  // The rings start at scale 0, so they are in place but can't be seen until something scales them
  // up.
  for (const auto ring : {kFirstRing, kSecondRing}) {
    elements[ring] = Picture(stage, "UI/ring").Sized(420, 420).At(0, kTrophyY).Scaled(0);
  }
  elements[kLeftLaurel] = Laurel(stage, -1).At(-110, -30);
  elements[kRightLaurel] = Laurel(stage, 1).At(110, -30);
  elements[kTrophy] = Icon(stage, "trophy", 350).At(0, kTrophyY);

  constexpr Vec3 kSparkles[] = {{-370, 250, 120}, {350, 30, 110}, {370, 280, 80}, {-340, 10, 70}};
  // The sparkles take four slots in a row from `kFirstSparkle`, so the enum must keep those values
  // together. The third number of each entry is its size.
  int element = kFirstSparkle;
  for (const Vec3& at : kSparkles) {
    elements[element++] = Picture(stage, "Particle/sparkle").At(at.x, at.y).Sized(at.z, at.z).Tinted(Rgb(0xfff3b8));
  }

  elements[kRibbon] = Picture(stage, "UI/ribbon").Sized(880, 170).At(0, 430);
  const LabelPiece title = Label(stage, std::move(titleKey)).Font(80).Width(720).Outlined(Orange).At(0, 440);
  // Gives the title a material of its own, so that a change to it stays off other labels.
  title->OwnMaterial();
  elements[kTitle] = title;

  // Stands beside the stage and not in it, so moving or scaling the stage leaves the button alone.
  elements[kButton] = root.Child("ButtonPlace").At(0, -560);
  return *elements[kButton];
}

void RegisterResultPopups(Templates& templates) {
  templates.Add("Prefabs/Popup/GuideClear", BuildGuideClear);
  templates.Add("Prefabs/Popup/NormalClear", BuildNormalClear);
  templates.Add("Prefabs/Popup/NormalDefeated", BuildDefeated);
}

}  // namespace quillon
