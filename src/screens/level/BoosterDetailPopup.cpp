/*
 * Fills the popup from a table looked up by the unlocked gift, and flies the booster to its button
 * on continue. isFlying_ decides who runs the opener's two actions: once it is set, the flight's
 * callbacks do, otherwise OnPopupHide does.
 */
#include "screens/level/BoosterDetailPopup.h"

#include <algorithm>
#include <array>

#include "core/ShareClass.h"
#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "progression/rewards/BoosterItem.h"

namespace quillon {
namespace {

// One row per unlock kind: `gift` is the key searched for, `cell` the booster drawn in its place.
// Undos_Unlock, for example, shows the Undos cell.
struct Unlock {
  RewardType_In gift;
  RewardType_In cell;
  TextKey title;
  TextKey detail;
};

constexpr std::array kUnlocks{
    Unlock{RewardType_In::Resets_Unlock, RewardType_In::Resets, "item_replay", "item_replay_describe"},
    Unlock{RewardType_In::Undos_Unlock, RewardType_In::Undos, "item_undo", "item_undo_describe"},
    Unlock{RewardType_In::Screwdrivers_Unlock, RewardType_In::Screwdrivers, "item_unscrew", "item_unscrew_describe"},
    Unlock{RewardType_In::Bombs_Unlock, RewardType_In::Bombs, "item_lighting", "item_lighting_describe"},
};

}  // namespace

void BoosterDetailPopup::OnPopupShow() {
  const auto unlock = std::ranges::find(kUnlocks, myType, &Unlock::gift);
  // A kind outside the table leaves the cell and the texts as they were.
  if (unlock == kUnlocks.end()) return;
  item->Init(unlock->cell, 0, "", false);
  title->text = Localized(unlock->title);
  detail->text = Localized(unlock->detail);
}

void BoosterDetailPopup::OnClickContinue() {
  // The exchange returns the old value, so the first tap goes on and a second one stops here. The
  // flag must be set before the flight's hide callback closes the popup.
  if (std::exchange(isFlying_, true)) return;
  ShareClass::CloseInput = true;
  // The flight's callbacks end with this popup, so it stays until the last of them.
  destroyAfterHide = false;

  // Both actions are captured as copies, so an opener that sets the static fields anew during the
  // flight does not change what this flight runs.
  const auto arrive = [reach = callback_reach] {
    reach();
    ShareClass::CloseInput = false;
  };
  const auto finish = [this, after = callback_after] {
    after();
    // With destroyAfterHide off, this is what removes the popup.
    node().Destroy();
  };
  item->OnAchievementBoostersAdd(tarTrs, {.myParent = tarTrs->Parent(),
                                          .isTar_DoLoop = true,
                                          .isLight = true,
                                          .scaleMulp = 0.85f,
                                          .callback_hide = {this, [this] { OnESCBtnClick(); }},
                                          .callback_reach = {this, arrive},
                                          .callback_after = {this, finish}});
}

void BoosterDetailPopup::OnPopupHide() {
  // The flight closes the popup on its way; without this check the actions would run here and
  // again on arrival.
  if (isFlying_) return;
  callback_reach();
  callback_after();
}

}  // namespace quillon
