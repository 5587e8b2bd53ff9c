/*
 * Drives a carousel whose resting place follows from index: the row lies at -itemWidth_ * index,
 * or at -limit_ after a drag past its end. Dragging, turning and jumping set index, move the row
 * and refresh the buttons. OnFirstFrame has to measure the row first, because the page arithmetic
 * relies on itemWidth_ and capacity_.
 */
#include "screens/widgets/scroll/DampScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"

namespace quillon {
namespace {

constexpr float kOffsetPerItem = 5;

}  // namespace

void DampScroll::OnFirstFrame() {
  itemWidth_ = items.at(1)->rt().AnchoredPosition().x - items.at(0)->rt().AnchoredPosition().x;
  limit_ = content->Size().x - node().Size().x;
  // The number of whole items in view: a node 600 wide with items 200 apart holds 3, so five items
  // give a last page of 2.
  capacity_ = static_cast<int>(std::nearbyint(node().Size().x / itemWidth_));
  CancelAll();
  SelectCurrent();
  Orientation(index);
}

void DampScroll::OnFrame() {
  for (const auto& item : items) item->OnUpdate();
}

void DampScroll::Orientation(int itemIndex) {
  index = itemIndex;
  tween::Kill(content);
  content->SetAnchoredPosition({PageX(), content->AnchoredPosition().y});
  BtnUpdate();
}

void DampScroll::BtnUpdate() {
  if (leftBtn) leftBtn->SetActive(index != 0);
  if (rightBtn) rightBtn->SetActive(index != LastPage());
}

void DampScroll::OnBeginDrag(const PointerEvent& event) {
  tween::Kill(content);
  posx_ = content->AnchoredPosition().x;
  mousex_ = PointerX(event);
  CancelAll();
}

void DampScroll::OnDrag(const PointerEvent& event) {
  const float x = PointerX(event) - mousex_ + posx_;
  content->SetAnchoredPosition({x, 0});
  ReportOffsets(x);
}

void DampScroll::OnEndDrag(const PointerEvent&) {
  const float x = content->AnchoredPosition().x;
  if (x < -limit_ && x <= 0) {
    index = std::max(LastPage(), 0);
    return SettleAt(-limit_);
  }
  // Three tenths of an item, in the direction of the drag, are enough to turn the page.
  index = x > 0 ? 0 : static_cast<int>(x / -itemWidth_ + (x > posx_ ? 0.3f : 0.7f));
  SettleAt(PageX());
}

void DampScroll::Turn(int step) {
  if (index + step < 0 || (step > 0 && index >= LastPage())) return;
  index += step;
  ReportOffsets(kOffsetPerItem * static_cast<float>(index));
  if (selectItem_) selectItem_->Cancel();
  SettleAt(PageX());
}

void DampScroll::SettleAt(float x) {
  // A tween still running would pull the row towards its old target.
  tween::Kill(content);
  tween::AnchoredX(content, x, 0.3);
  SelectCurrent();
  BtnUpdate();
}

void DampScroll::SelectCurrent() {
  selectItem_ = items.at(index);
  selectItem_->Select();
}

void DampScroll::CancelAll() {
  for (const auto& item : items) item->Cancel();
}

// Each item lies kOffsetPerItem after the one before. A turn to index 2 passes 10, so the items
// hear 5, 5, 0, 5 and so on.
void DampScroll::ReportOffsets(float front) {
  for (const auto& item : items) {
    item->OnDrag(std::min(std::abs(front), kOffsetPerItem));
    front -= kOffsetPerItem;
  }
}

}  // namespace quillon
