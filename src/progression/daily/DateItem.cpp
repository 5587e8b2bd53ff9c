/*
 * Places a day cell in the month's grid and picks its picture and text colour from its stars and
 * its relation to today. Init sets only the place and the number; the update methods store day and
 * stars, from which the looks are chosen.
 */
#include "progression/daily/DateItem.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "progression/daily/CalendarData.h"
#include "progression/daily/CalendarPanel.h"

namespace quillon {

void DateItem::Init(int dayIndex) {
  // With a firstday of 3, day index 10 gives 13, which is row 1, column 6.
  const auto [week, weekday] = std::div(dayIndex + CalendarData::Instance().firstday, 7);
  node().SetAnchoredPosition({weekday * CalendarPanel::spacingX, -week * CalendarPanel::spacingY});
  text->text = std::to_string(dayIndex + 1);
}

void DateItem::UpdateView(int dayIndex, int stars) {
  UpdateViewLastMonth(dayIndex, stars);
  const int today = CalendarData::Instance().Today.Day() - 1;
  // The past look is already set and is replaced only for today and later days. Last month's cells
  // skip this comparison, as their index belongs to another month.
  if (index == today) SetCurrent();
  if (index > today) SetFuture();
}

void DateItem::UpdateViewLastMonth(int dayIndex, int stars) {
  index = dayIndex;
  star = stars;
  SetSelect(false);
  SetHistory();
}

void DateItem::SetSelect(bool on) {
  select->SetActive(on);
  if (on) node().SetAsLastSibling();  // the frame reaches over the neighbours
}

// Needs at least one star: 0 would index before kOneStar. Callers test `star > 0` first.
void DateItem::UpdateView(int stars) { Show(kOneStar + stars - 1, kWhite); }

void DateItem::SetHistory() { star > 0 ? UpdateView(star) : Show(kMissed, {0.875f, 0.278f, 0.22f, 1}); }

void DateItem::SetCurrent() { star > 0 ? UpdateView(star) : Show(kToday, kWhite); }

void DateItem::SetFuture() { Show(kFuture, {0.647f, 0.471f, 0.439f, 1}); }

void DateItem::Show(int look, Color ink) {
  BG->sprite = sprites.at(look);
  BG->SetNativeSize();
  text->color = ink;
}

Vec3 DateItem::GetPosition(int slot) const {
  constexpr std::array<Vec3, 3> kSlots{{{0.275f, -0.225f, 0}, {0.5f, -0.15f, 0}, {0.725f, -0.225f, 0}}};
  return node().Position() + kSlots.at(slot);
}

}  // namespace quillon
