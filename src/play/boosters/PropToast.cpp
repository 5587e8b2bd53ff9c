/*
 * Opens the tip for a free booster, level with its button, and highlights that button until the
 * tip closes. Open stores the booster and the button before it asks for the popup, because
 * OnPopupShow and OnPopupHide read them from there.
 */
#include "play/boosters/PropToast.h"

#include "core/language/LanguageService.h"
#include "core/popup/PopupManager.h"
#include "core/util/ScriptExpand.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "play/boosters/PropBtn.h"

namespace quillon {

void PropToast::Open(PropType kind, PropBtn& button) {
  type = kind;
  mybtn = button;
  PopupManager::Instance()->Show(PopupType::PropToast);
}

void PropToast::OnPopupShow() {
  // Measured in the parent, since the popup itself is only just growing from nothing.
  rt->SetLocalPosition(node().Parent()->ToLocal({0, mybtn->node().Position().y + 3.5f, 0}));
  // Stays in force until OnPopupHide calls Recover on the same button.
  ScriptExpand::HighlightGR(mybtn->node(), 101);
  mybtn->myArrow->SetActive(true);
  text->text =
      type == PropType::Bomb_Block ? Localized("item_lighting_describe2") : Localized("item_unscrew_describe2");
}

void PropToast::OnPopupHide() {
  mybtn->myArrow->SetActive(false);
  ScriptExpand::Recover(mybtn->node());
}

}  // namespace quillon
