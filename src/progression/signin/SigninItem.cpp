/*
 * Shows one calendar day and plays the flight of its rewards. Coins go out as an event, while each
 * booster flies as a copy, so the cell itself stays where it is.
 */
#include "progression/signin/SigninItem.h"

#include "core/EventManager.h"
#include "core/language/LanguageService.h"
#include "core/util/ScriptExpand.h"
#include "engine/render/Text.h"
#include "progression/rewards/BoosterItem.h"

namespace quillon {

void SigninItem::OnEnable() { dayText->text = Localized("daily_days", index); }

void SigninItem::SetMarks(bool today, bool received) {
  frame->SetActive(today);
  mask->SetActive(received);
}

// The amounts come from the cells, not from `SigninPopup::RewardsOf`, so the two must agree for
// the flight to show what was paid. Cells that are switched off are skipped, without a callback.
void SigninItem::GetWard(Node& tarTrs, int nux, const Action& callback_hide) {
  for (const Ref<BoosterItem>& cell : myBoosters) {
    if (!cell->node().IsActive()) continue;
    if (cell->type == RewardType_In::Coins) {
      callback_hide();
      EventManager::TriggerEvent("FlyCoinAnim", Payload{{"coin", nux * cell->count},
                                                        {"count", nux * (cell->count / 100)},
                                                        {"start", cell->node().Position()},
                                                        {"hide", 0.5f}});
      continue;
    }
    BoosterItem& copy = cell->Copy(*tarTrs.Parent());
    copy.Init(cell->type, nux * cell->count, "", false);
    EventManager::TriggerEvent("PlayBtnAnim", false);
    copy.OnAchievementBoostersAdd(tarTrs,
                                  {.myParent = tarTrs.Parent(),
                                   .scaleMulp = 1.4f,
                                   .callback_hide = callback_hide,
                                   .callback_reach = {&copy, [] { EventManager::TriggerEvent("PlayBtnAnim", true); }}});
  }
}

}  // namespace quillon
