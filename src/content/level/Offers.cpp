#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "content/level/OfferKit.h"
#include "content/play/PlayScene.h"
#include "content/rewards/RewardKit.h"
#include "progression/coins/CoinType1.h"
#include "progression/rewards/BoosterItem.h"
#include "screens/level/BoosterDetailPopup.h"
#include "screens/level/ContinuePopup.h"
#include "screens/level/ContinueSrewPopup.h"
#include "screens/level/PropAddPopup.h"
#include "screens/level/UnlockHolePopup.h"

namespace quillon {
namespace {

/// Where the button for coins and the one for a video stand, either side of the middle.
constexpr float kChoiceX = 212;
constexpr float kChoiceY = -232;
constexpr float kShowpieceY = 230;

/// The display in play counts only the level's coins, so an offer shows the player's own in front of that counter,
/// where it hides it whole rather than half hiding the clock or the title. It is the purse of the home screen and
/// the shop, with their button for more, and so does not pass for the level's count.
/// It is drawn smaller than at home, so that it and its button stay clear of the level's title beside it.
CoinType1& Purse(Popup& popup) {
  constexpr float kWidth = 310, kScale = 0.88f;
  CoinType1& purse = kit::CoinCounter(popup.node(), {.add = true, .width = kWidth});
  const float left = kit::kCoinBarPlace.x - kit::kCoinBarWidth / 2;
  purse.node().Anchored(anchor::kTop).At(left + kScale * kWidth / 2, kit::kCoinBarPlace.y).Scaled(kScale);
  return purse;
}

/// All of a continue offer but its choices.
Node& ContinueFrame(ContinueOffer& popup, const std::string& topic, std::string_view icon) {
  Node& body = kit::PopupFrame(popup, topic + "_title", {980, 1160});
  popup.purse = Purse(popup);
  constexpr float kFaceY = 180;
  Node& face = kit::WarningFlip(popup, body, kFaceY, {830, 550});
  kit::Showpiece(face, icon, kShowpieceY - kFaceY + 10);
  kit::Label(face, topic + "_describe").Width(820).At(0, -232);
  kit::Button(body, kit::Orange, "retry").Sized(380, 136).At(0, -432).OnTap(HANDLER(popup, OnPlayClick));
  return body;
}

void BuildContinue(Node& root) {
  auto& popup = root.Add<ContinuePopup>();
  Node& body = ContinueFrame(popup, "continue_time", "clock");
  kit::CoinButton(body, ContinuePopup::kPrice, {"bonus_seconds", ContinuePopup::kSecondsForCoins})
      .button.At(-kChoiceX, kChoiceY)
      .OnTap(HANDLER(popup, OnContinueByCoinClick));
  kit::VideoButton(body, {"bonus_seconds", ContinuePopup::kSecondsForVideo})
      .At(kChoiceX, kChoiceY)
      .OnTap(HANDLER(popup, OnContinueByAdClick));
  popup.clickParent = body.Child("Grant").At(0, kShowpieceY).Scaled(2.4f);
}

void BuildContinueScrew(Node& root) {
  auto& popup = root.Add<ContinueSrewPopup>();
  Node& body = ContinueFrame(popup, "continue_screw", "screwdriver");
  popup.hasScrew = kit::Button(body, kit::Green, "continue_use")
                       .Sized(420, 180)
                       .WithIcon("screwdriver", 110)
                       .At(0, kChoiceY)
                       .OnTap(HANDLER(popup, OnContinueByPropClick));
  Node& choices = body.Child("Choices").At(0, kChoiceY);
  kit::CoinButton(choices, ContinueSrewPopup::kPrice)
      .button.At(-kChoiceX, 0)
      .OnTap(HANDLER(popup, OnContinueByCoinClick));
  kit::VideoButton(choices).At(kChoiceX, 0).OnTap(HANDLER(popup, OnContinueByAdClick));
  popup.notScrew = choices;
}

void BuildPropAdd(Node& root) {
  auto& popup = root.Add<PropAddPopup>();
  const kit::FrameParts frame = kit::PopupFrame(popup, "", {980, 980});
  popup.title = frame.title;
  popup.cointCount = Purse(popup).node();
  popup.icon = kit::Showpiece(frame, "undo", 150);
  kit::Lettering(frame, "x1").Font(80).Width(160).Outlined(kit::kInk).At(150, 20);
  popup.content = kit::Lettering(frame).Width(820).At(0, -140);
  popup.sprites = {Sprite::Load("Sprites/Icon/reset"), Sprite::Load("Sprites/Icon/undo"),
                   Sprite::Load("Sprites/Icon/screwdriver"), Sprite::Load("Sprites/Icon/bomb")};

  const kit::PayParts coins = kit::CoinButton(frame, 0);
  coins.button.At(-kChoiceX, -310).OnTap(HANDLER(popup, OnCoinBtnClick));
  popup.price = coins.price;
  kit::VideoButton(frame).At(kChoiceX, -310).OnTap(HANDLER(popup, OnADBtnClick));
}

/// No frame: the booster shines on the dimmed screen.
void BuildBoosterDetail(Node& root) {
  auto& popup = root.Stretched().Add<BoosterDetailPopup>();
  kit::Rays(root, 1000, Rgb(0xffd76a, 0.75f)).At(0, 170);
  kit::Picture(root, "UI/glow").Sized(700, 700).Tinted(Rgb(0xfff3b8)).At(0, 170);
  const kit::PicturePiece ribbon = kit::Picture(root, "UI/ribbon").Sized(820, 170).At(0, 590);
  kit::Label(ribbon, "booster_unlocked").Font(76).Width(660).Outlined(kit::Orange).At(0, kit::kFaceRise);

  popup.item = kit::RewardCell(root, 360);
  popup.item->node().At(0, 170);
  popup.item->isPartSys = true;
  popup.item->particleSystem->SetActive(true);

  popup.title = kit::Lettering(root).Font(96).Outlined(kit::Blue).At(0, -160);
  popup.detail = kit::Lettering(root).Font(52).Wrap(820, 2).Outlined(kit::kInk).At(0, -320);
  kit::Button(root, kit::Green, "offer_accept").Sized(500, 170).At(0, -530).OnTap(HANDLER(popup, OnClickContinue));
}

void BuildUnlockHole(Node& root) {
  auto& popup = root.Add<UnlockHolePopup>();
  Node& body = kit::PopupFrame(popup, "unlock_hole_title", {900, 980});
  kit::Showpiece(body, "lock", 150);
  kit::Label(body, "unlock_hole_describe").Wrap(760, 2).At(0, -130);
  kit::VideoButton(body).At(0, -315).OnTap(HANDLER(popup, OnFreeClick));
}

}  // namespace

void RegisterOffers(Templates& templates) {
  templates.Add("Prefabs/Popup/Continue", BuildContinue);
  templates.Add("Prefabs/Popup/Continue_Screw", BuildContinueScrew);
  templates.Add("Prefabs/Popup/PropAdd", BuildPropAdd);
  templates.Add("Prefabs/Popup/BoosterDetail", BuildBoosterDetail);
  templates.Add("Prefabs/Popup/UnlockHole", BuildUnlockHole);
}

}  // namespace quillon
