/*
 * Lights the marks of the win streak and toggles their bubbles. itemIndex_ holds the mark chosen
 * last, or -1, and DisAll uses it to find the bubble to close.
 */
#include "screens/level/CorVic.h"

#include "core/GameData.h"

namespace quillon {

void CorVicItem::Init(bool isEarned) {
  Icon_Unlock->SetActive(isEarned);
  Icon_Lock->SetActive(!isEarned);
}

void CorVic::Init() {
  for (int i = 0; i < GameData::ConseVic_Count(); ++i) item.at(i)->Init(true);
}

void CorVic::OnClick(int id) {
  // The timer of the previous bubble must stop first, or it would close the new one too early.
  autoClose_.Stop();
  DisAll();
  // With mark 1 chosen, a tap on 1 gives -1 and ends below, while a tap on 2 gives 2 and opens its
  // bubble.
  itemIndex_ = id == itemIndex_ ? -1 : id;
  if (itemIndex_ < 0) return;
  item.at(id)->onClick(true);
  autoClose_ = Start(CloseLater());
}

void CorVic::DisAll() {
  if (itemIndex_ >= 0) item.at(itemIndex_)->onClick(false);
}

Task CorVic::CloseLater() {
  co_await Seconds(2);
  DisAll();
}

void V_Number::Refresh() { choose->SetActive(GameData::ConseVic_Count() == v_count); }

}  // namespace quillon
