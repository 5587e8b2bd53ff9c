#pragma once

#include <vector>

#include "core/popup/Popup.h"

namespace quillon {

class LevelItem;
class ScrollRect;

/// Every stage as a numbered cell along a snaking path. Only the cells near the view exist.
class LevelPopup : public Popup {
 public:
  static constexpr int col = 3;
  static constexpr int kCellCount = 3399;

  struct LevelScrollView {
    struct Padding {
      float columnPitch = 0;
      float rowPitch = 0;
      /// From the top of the list to the middle of the first row.
      float top = 0;
      float extraHeight = 0;
    };

    Ref<ScrollRect> sr;
    /// Builds a cell with its `LevelItem`.
    Builder itemTemplate;
    /// What scrolls, and the point at its top from which the cells hang.
    Ref<Node> root, itemRoot;
    Padding padding;
  };

  LevelPopup();

  LevelScrollView levelSV;

  void Hide() override;
  /// Makes the cells that exist exactly those near the view.
  void OnValueChanged();

 private:
  void OnPopupShow() override;

  /// Returns the cells outside [first, end) to the pool.
  void KeepOnly(int first, int end);
  void AddCell(int index);
  Vec2 PlaceOf(int index) const;

  std::vector<Ref<LevelItem>> items_, itemPool_;
  int level_ = 0;
};

}  // namespace quillon
