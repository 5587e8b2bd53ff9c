/*
 * Keeps the open popups in a stack above one shared mask. Show builds or reuses a popup, pushes it
 * and fades the mask in; a popup leaves the stack through Unstack, which then fades the mask out
 * or puts it behind the new top. Built popups stay in a map after they leave the stack, so a later
 * show can reuse them. Flying coins are pooled apart from this, under a root of their own.
 */
#include "core/popup/PopupManager.h"

#include <algorithm>

#include "core/Prefab.h"
#include "core/ShareClass.h"
#include "core/util/ScriptExpand.h"
#include "engine/Engine.h"
#include "engine/render/GraphicTweens.h"

namespace quillon {
namespace {

constexpr double kMaskFadeSeconds = 0.3;
constexpr int kFlyCoinOrder = 105;

bool IsOnScreen(const Ref<Popup>& popup) { return popup && popup->node().IsActive(); }

}  // namespace

Ref<Popup> PopupManager::Show(PopupType type, int v_count, bool v1, float v2, const std::string& v3) {
  // Tests the nodes and not the stack, so a popup that is off the stack but still visible counts
  // as showing.
  const bool anyShowing = std::ranges::any_of(popups_, [](const auto& entry) { return IsOnScreen(entry.second); });
  if (type == PopupType::Theme && anyShowing) return nullptr;
  // A popup already on screen is returned as it is and the new arguments are dropped. Signin gives
  // none instead.
  if (IsShowing(type)) return type == PopupType::Signin ? nullptr : popups_[type];

  Ref<Popup> popup = ShowWithOutMask(type, v_count, v1, v2, v3);
  FadeMaskIn();
  return popup;
}

Ref<Popup> PopupManager::ShowWithOutMask(PopupType type, int v_count, bool v1, float v2, const std::string& v3) {
  // Sweeps out stale entries first, so that the size test below counts only popups on screen.
  ExitOpenPopup();
  Popup& popup = LoadPopup(type);
  if (popup.node().IsActive()) return popup;

  // Must come before the mask is moved, which reads this popup's sibling index.
  popup.node().SetAsLastSibling();
  popup.SetOpen(true);
  // A count of 0 selects the plain Show, and v1, v2 and v3 are then ignored.
  v_count != 0 ? popup.Show(v_count, v1, v2, v3) : popup.Show();
  openingPopupStack_.emplace_back(popup);
  // A lone popup leaves the mask where it is, under a popup that may still be closing.
  if (openingPopupStack_.size() > 1) MoveMaskBehindTop();
  return popup;
}

void PopupManager::Hide(Popup& popup) {
  popup.SetOpen(false);
  Unstack([&](const Ref<Popup>& stacked) { return stacked == &popup || !IsOnScreen(stacked); });
}

void PopupManager::Hide() {
  // After a true result the entries left are on screen, so CurrentPopup is not null here.
  if (ExitOpenPopup() && CurrentPopup()->IsOpen()) CurrentPopup()->Hide();
}

void PopupManager::HideAll() {
  // Walks a copy, since closing a popup may change the stack during the loop.
  for (const Ref<Popup>& popup : std::vector(openingPopupStack_.rbegin(), openingPopupStack_.rend())) {
    if (popup && popup->IsOpen()) popup->Hide();
  }
}

Ref<Popup> PopupManager::CurrentPopup() const {
  const auto top = std::find_if(openingPopupStack_.rbegin(), openingPopupStack_.rend(), IsOnScreen);
  return top == openingPopupStack_.rend() ? nullptr : *top;
}

bool PopupManager::ExitOpenPopup() {
  if (!std::ranges::all_of(openingPopupStack_, IsOnScreen)) Unstack(std::not_fn(IsOnScreen));
  return !openingPopupStack_.empty();
}

bool PopupManager::OnESCBtnClick() {
  if (!ExitOpenPopup()) return false;
  AnswerWithTop(&Popup::responseESC);
  return true;
}

void PopupManager::OnESC_ByMask() {
  if (ExitOpenPopup()) AnswerWithTop(&Popup::maskESC);
}

// Needs a swept stack that is not empty, because CurrentPopup is dereferenced unchecked. Both
// callers run ExitOpenPopup first.
void PopupManager::AnswerWithTop(bool Popup::*answers) {
  Popup& top = *CurrentPopup();
  if (top.IsOpen() && top.*answers) top.OnESCBtnClick();
}

bool PopupManager::IsShowing(PopupType type) const { return popups_.contains(type) && IsOnScreen(popups_.at(type)); }

Popup& PopupManager::LoadPopup(PopupType type) {
  // A reference into the map, so the assignment below fills the entry. A spent popup is replaced
  // in the same way.
  Ref<Popup>& popup = popups_[type];
  if (popup && !popup->spent_) return *popup;

  const std::string name(NameOf(type));
  const Builder& build = Engine::Current().templates().Get(TemplatePath(type));
  // The root is built hidden; if it were active, ShowWithOutMask would take the new popup for one
  // already showing and return early.
  popup = PopupRoot->Build(name, [&](Node& root) { build(root.Hidden()); }).Get<Popup>();
  if (!popup) throw std::runtime_error("the template of popup " + name + " has no Popup on its root");
  popup->myType = type;
  return *popup;
}

void PopupManager::Unstack(const std::function<bool(const Ref<Popup>&)>& leaves) {
  if (openingPopupStack_.empty()) return;
  // Asked before the erasure, when the back is still the old top. With A, B, C stacked, removing B
  // touches neither the mask nor C, while removing C puts the mask behind B and lets B recover.
  const bool topLeaves = leaves(openingPopupStack_.back());
  std::erase_if(openingPopupStack_, [&](const Ref<Popup>& popup) {
    if (!leaves(popup)) return false;
    if (popup) popup->SetOpen(false);
    return true;
  });
  if (openingPopupStack_.empty()) {
    FadeMaskOut();
  } else if (topLeaves) {
    MoveMaskBehindTop();
    openingPopupStack_.back()->Recover();
  }
}

void PopupManager::FadeMaskIn() {
  // Stops a running fade-out, whose completion would switch the mask off under the new popup.
  tween::Kill(PopupMask);
  if (!PopupMask->node().IsActive()) {
    PopupMask->node().SetActive(true);
    PopupMask->color = {0, 0, 0, 0};
  }
  // The exchange uses up a special alpha: it holds for this one fade, and the next gets the usual
  // value again.
  tween::Fade(PopupMask, std::exchange(ShareClass::BlackMaskAlpha, ShareClass::kUsualMaskAlpha), kMaskFadeSeconds);
}

void PopupManager::FadeMaskOut() {
  tween::Kill(PopupMask);
  tween::Fade(PopupMask, 0, kMaskFadeSeconds).OnComplete(this, [this] { PopupMask->node().SetActive(false); });
}

void PopupManager::MoveMaskBehindTop() {
  Node& mask = PopupMask->node();
  const int top = openingPopupStack_.back()->node().SiblingIndex();
  // Taking the mask out from below shifts the top down by one. With the mask at 1 and the top at
  // 4, the mask goes to 3 and the top stays at 4; with the mask at 5 and the top at 3, it takes 3
  // and pushes the top to 4.
  mask.SetSiblingIndex(mask.SiblingIndex() < top ? top - 1 : top);
}

Node& PopupManager::TakeFlyCoin() {
  if (!flyCoinPool_.empty()) {
    Node& coin = *flyCoinPool_.back();
    flyCoinPool_.pop_back();
    coin.SetActive(true);
    return coin;
  }
  if (!flyCoinRoot_) {
    flyCoinRoot_ = Instantiate(Prefab("Prefabs/Game/Root"), *PopupRoot->Parent());
    flyCoinRoot_->name = "FlyCoinRoot";
    ScriptExpand::Highlight(flyCoinRoot_, kFlyCoinOrder);
  }
  return Instantiate(Prefab("Prefabs/Game/FlyCoin"), *flyCoinRoot_);
}

void PopupManager::Clear(Component& flyCoin) {
  Node& coin = flyCoin.node();
  coin.SetActive(false);
  // A coin returned twice is pooled once, or two later calls would hand out the same node.
  if (std::ranges::find(flyCoinPool_, Ref<Node>(coin)) == flyCoinPool_.end()) flyCoinPool_.emplace_back(coin);
}

}  // namespace quillon
