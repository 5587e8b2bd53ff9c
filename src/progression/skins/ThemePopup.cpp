/*
 * Runs the skin catalogue: builds one grid of cells per kind, keeps their locks and marks in step
 * with the skins functions, and sells or gives out skins. Showing the popup grants what the
 * player's level has earned, refreshes the cells and opens the screw tab. A tap goes through
 * OnItemClick(), while coins and videos both end in Acquire(), which unlocks the skin and then
 * replays the tap. OnCoinClick() also sets a scroll target, towards which OnFrame() moves the open
 * grid.
 */
#include "progression/skins/ThemePopup.h"

#include <algorithm>
#include <cmath>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ads/AdManager.h"
#include "core/language/LanguageService.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "progression/coins/CoinType1.h"
#include "progression/skins/SkinShowcase.h"
#include "progression/skins/ThemeItem.h"

namespace quillon {
namespace {

/// By kind.
constexpr Skin_Type kReportedKinds[] = {Skin_Type::Bg, Skin_Type::Broad, Skin_Type::Screw};

bool IsLevelLocked(int kind, int index) { return skins::Locks(kind)[index] == SkinLockType::Level; }
int UnlockLevel(int kind) { return ShareClass::SkinLevelUnlock.at(kind); }
float RowOf(int index) { return static_cast<float>(index / ThemePopup::kColumns); }

TapHandler ItemHandler(ThemePopup& popup, int kind, int index) {
  if (kind == skins::kScrew) return HANDLER(popup, OnScrewItemClick, index);
  if (kind == skins::kBoard) return HANDLER(popup, OnBroadItemClick, index);
  return HANDLER(popup, OnThemeItemClick, index);
}

}  // namespace

void ThemePopup::OnCreate() {
  for (int kind = 0; kind < skins::kKindCount; ++kind) {
    Tab& tab = tabs[kind];
    for (const Sprite& preview : skins::Previews(kind)) {
      auto& item = *tab.scroller->content->Build("ThemeItem", themeItemTemplate).Get<ThemeItem>();
      item.icon->sprite = preview;
      // The size is read before the cell is added, so it equals the index that this cell is about
      // to get.
      item.btn->OnTap(ItemHandler(*this, kind, static_cast<int>(tab.items.size())));
      tab.items.emplace_back(item);
    }
  }
}

void ThemePopup::OnPopupShow() {
  EventManager::TriggerEvent("ClearHome", true);
  for (int kind = 0; kind < skins::kKindCount; ++kind) {
    for (int index = 0; index < std::ssize(tabs[kind].items); ++index) {
      // Level skins are granted here, when the popup shows. This must come before Init(), which
      // reads the ownership that it changes.
      if (IsLevelLocked(kind, index) && GameData::Level_Show() >= UnlockLevel(kind)) skins::Unlock(kind, index);
      tabs[kind].items[index]->Init(skins::IsOwned(kind, index));
    }
    // Done for all kinds, so that the showcase starts out in the player's full current look.
    Select(kind, skins::InUse(kind));
  }
  myCoin->node().SetActive(true);
  OnScrewBtnClick();
}

void ThemePopup::AfterPopupShow() {
  for (const Tab& tab : tabs) tab.scroller->SetEnabled(true);
}

void ThemePopup::OnPopupHide() { myCoin->node().SetActive(false); }

void ThemePopup::HalfPopupHide() { EventManager::TriggerEvent("ClearHome", false); }

void ThemePopup::OpenTab(int kind) {
  openKind_ = kind;
  verPos_ = kNoScroll;
  hint->SetActive(true);
  levelLockGo->SetActive(false);
  coinLockGo->SetActive(false);
  for (int each = 0; each < skins::kKindCount; ++each) {
    const Tab& tab = tabs[each];
    tab.btn->sprite = each == kind ? tab.sprite_Chose : tab.sprite_NoChose;
    tab.scroller->node().SetActive(each == kind);
  }

  ScrollRect& scroller = *tabs[kind].scroller;
  // The skin in use is scrolled into view. Index 7 is in row 2, so y is (2 - 0.65) * 300 = 405;
  // row 0 gives -195, which the clamp raises to 0.
  const float y = (RowOf(skins::InUse(kind)) - 0.65f) * kRowHeight;
  scroller.content->SetAnchoredPosition({0, std::clamp(y, 0.0f, scroller.ScrollableSize().y)});
}

void ThemePopup::Select(int kind, int index) {
  Tab& tab = tabs[kind];
  tab.selected = index;
  for (int each = 0; each < std::ssize(tab.items); ++each) {
    tab.items[each]->Select(each == index);
    tab.items[each]->Choose(each == skins::InUse(kind));
  }
  showcase->Wear(kind, index);
}

void ThemePopup::OnItemClick(int kind, int index) {
  const bool owned = !tabs[kind].items.at(index)->isLock;
  // Must precede Select(), which asks for the skin in use to place its mark.
  if (owned) skins::PutOn(kind, index);
  Select(kind, index);

  const bool forSale = !owned && !IsLevelLocked(kind, index);
  hint->SetActive(false);
  coinLockGo->SetActive(forSale);
  // This panel serves two cases, an owned skin and one locked by level; the text below tells them
  // apart.
  levelLockGo->SetActive(!forSale);
  if (forSale) {
    coinText->text = std::to_string(kPrice);
  } else {
    levelText->text = owned ? Localized("skin_using") : Localized("skin_unlockX", UnlockLevel(kind));
  }
}

void ThemePopup::OnCoinClick() {
  const std::vector<int> forSale = skins::ForSale(openKind_);
  // Checked before paying, so that no coins are spent when nothing is left to draw.
  if (forSale.empty()) return;
  if (!GameData::SpendCoins(kPrice)) return miniStore->Click();

  const int index = forSale[device::Rng().Range(0, static_cast<int>(forSale.size()))];
  Acquire(index, Skin_GotWay::Coin);
  // Row 0 maps to 1 and later rows to less: with 12 cells, index 7 gives 1 - 2 / 4 = 0.5.
  verPos_ = 1 - RowOf(index) / RowOf(static_cast<int>(tabs[openKind_].items.size()));
}

void ThemePopup::OnAdsClick() { AdManager::Instance()->OnAdBtnClick(RewardType::GetThemeSkin); }

void ThemePopup::OnRewardFinish() {
  const int index = tabs[openKind_].selected;
  // The reward may belong to another offer, and the selected skin may be owned or level-locked; in
  // these cases nothing is unlocked.
  if (AdManager::rewardType == RewardType::GetThemeSkin && std::ranges::count(skins::ForSale(openKind_), index) > 0) {
    Acquire(index, Skin_GotWay::AD);
  }
}

void ThemePopup::Acquire(int index, Skin_GotWay way) {
  skins::Unlock(openKind_, index);
  // The cell's lock must go first, because OnItemClick() reads it to decide whether to put the
  // skin on.
  tabs[openKind_].items[index]->Unlock();
  OnItemClick(openKind_, index);
  ReportManager::ReportEvent(AnalyticsEventType::SkinUnlock, kReportedKinds[openKind_], way, index);
}

void ThemePopup::OnFrame() {
  constexpr float kStep = 0.03f;
  if (verPos_ == kNoScroll) return;
  ScrollRect& scroller = *tabs[openKind_].scroller;
  const float position = scroller.VerticalNormalizedPosition();
  // The tolerance equals the step, so the last move cannot overshoot and swing back and forth. A
  // grid with nothing to scroll ends at once.
  if (std::abs(verPos_ - position) <= kStep || scroller.ScrollableSize().y == 0) {
    verPos_ = kNoScroll;
  } else {
    scroller.SetVerticalNormalizedPosition(position + std::copysign(kStep, verPos_ - position));
  }
}

}  // namespace quillon
