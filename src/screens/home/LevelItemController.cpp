/*
 * Shows one level of the home screen's map, with its lock, its tick and the gift that waits there.
 * Init() sets the masks from the player's level and hands a gift still to be had to PreviewGift(),
 * which switches on the cell that suits its type. The GetWard methods later send that same cell
 * off to the player and shrink the backdrop behind it. A random skin gift is drawn here too, and
 * its choice is kept in GameData so that it can be replaced if the player gets that skin
 * elsewhere.
 */
#include "screens/home/LevelItemController.h"

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/util/EnumNames.h"
#include "engine/platform/Log.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/Text.h"
#include "progression/gifts/GiftItem.h"
#include "progression/gifts/RewardSkinPopup.h"
#include "progression/gifts/SkinItem.h"
#include "progression/rewards/BoosterItem.h"
#include "progression/skins/SkinKind.h"
#include "screens/home/Home.h"

namespace quillon {
namespace {

constexpr float kCurrentScale = 1.1f;
constexpr float kGiftSwell = 1.2f;

void ShrinkAway(Node& backdrop) { tween::Scale(backdrop, 0, 0.5).SetEase(Ease::InBack); }

// The list must not be empty. The result refers into it, so a caller that passes a temporary has
// to copy the element at once, as UpdateSkin_ByGift() does.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  return choices[device::Rng().Range(0, static_cast<int>(choices.size()))];
}

/// The member's own name, or "Other" for none.
std::string_view GiftPictureName(RewardType_In kind) {
  // By value; 15 is not in use.
  static constexpr std::string_view kNames[] = {"",
                                                "Coins",
                                                "Time_Start",
                                                "Bomb_Start",
                                                "Time_30",
                                                "Time_45",
                                                "Resets",
                                                "Undos",
                                                "Screwdrivers",
                                                "Bombs",
                                                "Resets_Unlock",
                                                "Undos_Unlock",
                                                "Screwdrivers_Unlock",
                                                "Bombs_Unlock",
                                                "Convic_Unlock",
                                                "",
                                                "Skin_Screw_1",
                                                "Skin_Broad_1",
                                                "Skin_Bg_1",
                                                "Skin_Gift"};
  return NameByValue<RewardType_In::Skin_Gift>(kNames, kind, "Other");
}

}  // namespace

void LevelItemController::NoInit() {
  canvasGroup->alpha = kHiddenAlpha;
  canvasGroup->blocksRaycasts = false;
}

void LevelItemController::Init(int myLevel, const DifGift_Data* dif_Gift) {
  myText->text = std::to_string(myLevel);
  // Numbers of zero or less stand for no level: the cell is dimmed and lets touches through.
  if (myLevel <= 0) return NoInit();

  const int current = GameData::Level_Show();
  Mask_Unlock->SetActive(myLevel > current);
  Mask_Won->SetActive(myLevel < current);
  // Levels already won keep their tick and show no gift, even if one is defined for them.
  if (myLevel < current || !dif_Gift) return;

  Content_Dif_Gif->SetActive(true);
  Mask_Dif->SetActive(ShareClass::IsHard(myLevel));
  // On the current level the gift counts as taken once none is due. If the player is at level 10
  // with nothing due, the gift of level 10 is hidden while that of level 11 still shows.
  const bool taken = myLevel == current && !GameData::IsLevelGiftDue();
  Go_Gift->SetActive(!taken);
  if (!taken) PreviewGift(*dif_Gift);
}

void LevelItemController::PreviewGift(const DifGift_Data& gift) {
  // Read for every type, so the gift list needs at least one entry.
  const Gift& first = gift.gifts.front();
  switch (gift.rewardType_Out) {
    case RewardType_Out::Unlock:
      myGift_BgBlock->SetActive(true);
      myGift_One->node().SetActive(true);
      myGift_One->Init(gift);
      break;
    case RewardType_Out::Unlock_Convic:
      myGift_BgBlock->SetActive(true);
      myGift_Corvic->node().SetActive(true);
      myGift_Corvic->Init_NoUI(first.rewardType_In, first.Count);
      break;
    case RewardType_Out::Gift_Booster:
      myGift_BgBlock->SetActive(true);
      myGifts_more->node().SetActive(true);
      myGifts_more->Init();
      break;
    case RewardType_Out::Skin:
      ShowSkinPreview(true);
      myGifts_Skin->Init(first.rewardType_In, true);
      break;
    case RewardType_Out::Gift_Skin:
      // This type names no skin of its own; one is drawn from those still for sale.
      UpdateSkin_ByGift();
      break;
  }
}

void LevelItemController::ShowSkinPreview(bool show) {
  myGift_BgPop->SetActive(show);
  myGifts_Skin->node().SetActive(show);
}

// Draws a new skin for the gift, or hides the preview and returns false if the player has every
// coin-locked skin. The kind is drawn first and the skin second, so a kind with one skin left
// counts as much as a kind with nine.
bool LevelItemController::UpdateSkin_ByGift() {
  std::vector<int> kinds;
  for (int kind = 0; kind < skins::kKindCount; ++kind) {
    if (!skins::ForSale(kind).empty()) kinds.push_back(kind);
  }
  ShowSkinPreview(!kinds.empty());
  // Lets other code reach the cell that holds the random skin; null means that there is nothing to
  // offer.
  Home::levelGift_SkinItem = kinds.empty() ? nullptr : this;
  if (kinds.empty()) return false;

  const int kind = AnyOf(kinds);
  const int index = AnyOf(skins::ForSale(kind));
  // Stored for UpdateSkinGift_ByUnlock(), which compares a newly unlocked skin with this pair.
  GameData::SetGiftSkinType(kind);
  GameData::SetGiftSkinIndex(index);
  Log::Debug("{}{}{}", kind == skins::kBoard ? "随机皮肤unlock_broad：" : "随机皮肤：", kind, index);
  myGifts_Skin->Init(false, kind, index, true);
  return true;
}

void LevelItemController::UpdateSkinGift_ByUnlock(int type, int index) {
  // Draws again if the skin just unlocked is the one on offer, since the gift would otherwise hold
  // something already owned. Other unlocks leave the offer as it is.
  if (type == GameData::GiftSkinType() && index == GameData::GiftSkinIndex()) UpdateSkin_ByGift();
}

// With isAnim the cell is put in the state from which Unlock() starts; without it, straight into
// the state in which Unlock() ends.
void LevelItemController::Init_Lock_Data(bool isAnim) {
  Body().SetLocalScale(isAnim ? 1 : kCurrentScale);
  myText->node().SetLocalScale(isAnim ? 1 : kCurrentScale);
  Mask_Now->fillAmount = isAnim ? 0 : 1;
  Mask_Now->node().SetActive(true);
}

// The tick starts large and clear for WonLevel() to bring in, or is shown finished at once.
void LevelItemController::InitWonData(bool isAnim) {
  Mask_Won_Icon->node().SetLocalScale(isAnim ? 2 : 1);
  Mask_Won_Icon->color = isAnim ? ShareClass::transparency : kWhite;
}

void LevelItemController::WonLevel(float timeShow) {
  tween::Scale(Mask_Won_Icon->node(), 1, timeShow).SetEase(Ease::OutBack);
  // Fifty steps of a fiftieth, a sixtieth of the time apart, the first at once: the tick stays a little clear.
  tween::Fade(Mask_Won_Icon, 0.98f, timeShow * 49 / 60).SetEase(Ease::Linear);
}

Task LevelItemController::Unlock(float timeShow) {
  // The tweens span 15 beats. For a timeShow of 1.5 a beat is 0.1 seconds: the cell swells from 0,
  // fills at 0.3, shrinks from 0.6 and settles from 1.2 to 1.5. The task itself ends at 1.2, with
  // the last two tweens still running.
  const double beat = timeShow / 15.0;
  tween::Scale(Body(), 1.25f, 5 * beat);
  co_await Seconds(3 * beat);
  Mask_Now->fillAmount = 1;
  co_await Seconds(3 * beat);
  tween::Scale(Body(), 0.95f, 6 * beat);
  co_await Seconds(6 * beat);
  tween::Scale(Body(), kCurrentScale, 3 * beat).SetEase(Ease::OutBack);
  tween::Scale(myText->node(), kCurrentScale, 3 * beat).SetEase(Ease::OutBack);
}

// Home listens for this event and treats it as a press of its play button, whichever level was
// tapped.
void LevelItemController::OnNodeClick() { EventManager::TriggerEvent("PlayNew"); }

void LevelItemController::GetWard_One(Node& tarTrs, Action callback_hide, Action callback_reach) {
  FlyCell(*myGift_One, tarTrs, true, callback_hide, callback_reach, {});
}

void LevelItemController::GetWard_Corvic(Node& tarTrs, Action callback_reach, Action callback_after) {
  FlyCell(*myGift_Corvic, tarTrs, false, {}, callback_reach, callback_after);
}

void LevelItemController::FlyCell(BoosterItem& cell, Node& tarTrs, bool bounce, Action hide, Action reach,
                                  Action after) {
  // The backdrop leaves together with the gift, after the caller's own callback has run.
  const Action takeOff(this, [this, hide] {
    hide();
    ShrinkAway(*myGift_BgBlock);
  });
  GameData::Count_Dialy = 1;
  cell.OnAchievementBoostersAdd(tarTrs, {.myParent = node(),
                                         .isTar_DoLoop = bounce,
                                         .soundKey = "pick up",
                                         .timeShow = 1,
                                         .scaleMulp = kGiftSwell,
                                         .callback_hide = takeOff,
                                         .callback_reach = reach,
                                         .callback_after = after});
}

void LevelItemController::GetWard_GiftBooster(Action callback_after) {
  myGifts_more->Show(kGiftSwell, {this, [this] { ShrinkAway(*myGift_BgBlock); }}, callback_after);
}

void LevelItemController::GetWard_GiftSkin(Action callback_hide) {
  // The popup's choice is set before the fade begins, so it is in place by the time any of the
  // callbacks runs.
  RewardSkinPopup::SkinType = myGifts_Skin->TypeHere;
  RewardSkinPopup::SkinIndex = myGifts_Skin->IndexHere;
  const Action gone(this, [this, callback_hide] {
    callback_hide();
    // Comes after the caller's callback, which therefore still finds the gift's node active.
    Go_Gift->SetActive(false);
  });
  myGifts_Skin->OnAchievementFade(node(), {this, [this] { ShrinkAway(*myGift_BgPop); }}, gone);
}

Sprite LevelItemController::getGiftImage(const std::vector<Gift>& gifts) {
  // A single gift gets the picture of its own kind. A bundle has no one kind to show, so it is
  // looked up as Null, and so is an empty list.
  const RewardType_In kind = gifts.size() == 1 ? gifts.front().rewardType_In : RewardType_In::Null;
  return Sprite::Load(fmt::format("Sprites/Gift/{}", GiftPictureName(kind)));
}

}  // namespace quillon
