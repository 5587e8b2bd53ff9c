#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace quillon {

class Button;
class Image;
class Text;

/// One day of the calendar. Its node stands at the cell's upper left corner.
class DateItem : public Component {
 public:
  /// The places in `sprites`.
  enum Look { kOneStar, kTwoStars, kThreeStars, kMissed, kToday, kFuture, kLookCount };

  Ref<Text> text;
  Ref<Button> btn;
  Ref<Node> select;
  Ref<Image> BG;
  std::array<Sprite, kLookCount> sprites;

  /// The day of the month, from 0.
  int index = 0;
  int star = 0;

  /// Takes that day's number and its place in the shown month's grid.
  void Init(int dayIndex);
  /// Shows a day of this month, or of the last, unselected.
  void UpdateView(int dayIndex, int stars);
  void UpdateViewLastMonth(int dayIndex, int stars);
  void SetSelect(bool on);
  /// Where that star of the cell's three is in the world.
  Vec3 GetPosition(int slot) const;

 private:
  /// The look of a day with one to three stars.
  void UpdateView(int stars);
  void SetHistory();
  void SetCurrent();
  void SetFuture();
  void Show(int look, Color ink);
};

}  // namespace quillon
