#include "screens/widgets/Followers.h"

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace quillon {

void ColorFlow::OnFrame() {
  const Ref<Graphic>& owner = isImage ? myOwnner_Image : myOwnner;
  const Ref<Graphic>& follower = isImage ? mySprite_Image : mySprite;
  if (owner && follower && owner->color.a != follower->color.a) follower->color = owner->color;
}

void OnFlowColor::OnFrame() { myRenderer->color = ownerRenderer->color; }

void OnFlowSort::OnFrame() { myRenderer->sortingOrder = ownerRenderer->sortingOrder.value_or(0) + 1; }

void OnFlowSort_T_S::OnFrame() { myRenderer->sortingOrder = ownerRenderer->sortingOrder; }

void FlowText::OnCreate() { myText_ = node().Get<Text>(); }

void FlowText::OnFrame() { myText_->text = tarText->text; }

}  // namespace quillon
