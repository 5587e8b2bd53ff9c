#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

namespace quillon {

/// Base of a carousel's items.
class DampScrollItem : public Component {
 public:
  Node& rt() const { return node(); }

  virtual void Select() {}
  virtual void Cancel() {}
  /// From 0 for the item in front to 5 for any that is a page or more away.
  virtual void OnDrag(float /*offset*/) {}
  virtual void OnUpdate() {}
};

/// A horizontal carousel that comes to rest on a whole item.
class DampScroll : public Component, public DragHandler {
 public:
  /// The row that moves; at x 0 it shows its first item.
  Ref<Node> content;
  /// Optional; each hides at its end of the row.
  Ref<Node> leftBtn, rightBtn;
  /// At least two, evenly spaced, from left to right.
  std::vector<Ref<DampScrollItem>> items;
  /// The first item in view.
  int index = 0;

  Ref<DampScrollItem> selectItem() const { return selectItem_; }

  void TurnLeft() { Turn(-1); }
  void TurnRight() { Turn(1); }
  /// Jumps to that item.
  void Orientation(int itemIndex);
  void BtnUpdate();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  int LastPage() const { return static_cast<int>(items.size()) - capacity_; }
  float PageX() const { return -itemWidth_ * static_cast<float>(index); }
  float PointerX(const PointerEvent& event) const { return node().ToLocal(event.world).x; }
  void Turn(int step);
  void SettleAt(float x);
  void SelectCurrent();
  void CancelAll();
  void ReportOffsets(float front);

  Ref<DampScrollItem> selectItem_;
  float mousex_ = 0;
  float posx_ = 0;
  float itemWidth_ = 1;
  float limit_ = 0;
  int capacity_ = 1;
};

}  // namespace quillon
