/*
 * Recycles a small set of cells through a list of 3399 stages. Showing the popup sizes and places
 * the scrolling root, then calls OnValueChanged, which turns the scroll offset into a range of
 * indices. KeepOnly pools the cells outside that range, and AddCell fills each index that still
 * lacks one.
 */
#include "screens/menus/LevelPopup.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/ShareClass.h"
#include "engine/platform/Log.h"
#include "engine/ui/ScrollRect.h"
#include "screens/menus/LevelItem.h"

namespace quillon {
namespace {

constexpr int kRowCount = LevelPopup::kCellCount / LevelPopup::col;
constexpr float kRowsAboveCurrent = 2.5f;

}  // namespace

LevelPopup::LevelPopup() {
  entrance = Entrance::Fade;
  exit = Exit::Fade;
}

void LevelPopup::Hide() {
  Log::Debug("恢复isHide原貌 {}", LastHideTime());
  Popup::Hide();
}

void LevelPopup::OnPopupShow() {
  level_ = GameData::Level();
  // Pools every cell, because OnValueChanged leaves a cell that is already shown as it is, and it
  // would keep the look of the old level_.
  KeepOnly(0, 0);

  const auto& padding = levelSV.padding;
  Node& root = *levelSV.root;
  root.SetSize({root.Size().x, padding.rowPitch * kRowCount + padding.extraHeight});
  const int row = level_ / col;
  const float y = (static_cast<float>(row) - kRowsAboveCurrent) * padding.rowPitch;
  levelSV.sr->StopMovement();
  root.SetAnchoredPosition({0, std::clamp(y, 0.0f, levelSV.sr->ScrollableSize().y)});
  OnValueChanged();
}

void LevelPopup::OnValueChanged() {
  // A fling can overshoot the top within one frame, and must find the first rows there.
  const float y = std::max(levelSV.root->AnchoredPosition().y, 0.0f);
  const float pitch = levelSV.padding.rowPitch;
  const float margin = levelSV.padding.top + pitch;
  // Rows are dropped only past a margin: with a pitch of 200, a top of 100 and y at 1000, (1000 -
  // 300) / 200 truncates to 3, so the first index is 9.
  const int first = std::max(0, col * static_cast<int>((y - margin) / pitch));
  const int end =
      std::min(kCellCount, col * static_cast<int>(std::ceil((y + ShareClass::screenSize.y + margin) / pitch)));

  KeepOnly(first, end);
  for (int index = first; index < end; ++index) {
    const auto showsIt = [index](const Ref<LevelItem>& item) { return item->Index() == index; };
    if (std::none_of(items_.begin(), items_.end(), showsIt)) AddCell(index);
  }
}

void LevelPopup::KeepOnly(int first, int end) {
  const auto unwanted = std::partition(items_.begin(), items_.end(), [=](const Ref<LevelItem>& item) {
    return item->Index() >= first && item->Index() < end;
  });
  for (auto item = unwanted; item != items_.end(); ++item) {
    (*item)->node().SetActive(false);
    itemPool_.push_back(*item);
  }
  items_.erase(unwanted, items_.end());
}

void LevelPopup::AddCell(int index) {
  if (itemPool_.empty()) {
    itemPool_.emplace_back(levelSV.itemRoot->Build("LevelItem", levelSV.itemTemplate).Get<LevelItem>());
  }
  LevelItem& item = *items_.emplace_back(itemPool_.back());
  itemPool_.pop_back();

  item.node().SetActive(true);
  item.Init(index, level_);
  item.node().SetAnchoredPosition(PlaceOf(index));
  // From 2 to 3 the path drops straight down, which gives -90 degrees; from 3 to 4 it runs left,
  // which gives 180.
  const Vec2 way = PlaceOf(index + 1) - PlaceOf(index);
  item.track->Turned(glm::degrees(std::atan2(way.y, way.x))).SetActive(index + 1 < kCellCount);
}

Vec2 LevelPopup::PlaceOf(int index) const {
  const int row = index / col;
  // Odd rows run backwards: indices 0, 1, 2 stand at -1, 0, 1, and 3, 4, 5 at 1, 0, -1.
  const int fromMiddle = row % 2 == 0 ? index % col - 1 : 1 - index % col;
  const auto& padding = levelSV.padding;
  return Vec2(fromMiddle, -row) * Vec2(padding.columnPitch, padding.rowPitch) - Vec2(0, padding.top);
}

}  // namespace quillon
