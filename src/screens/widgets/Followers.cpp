/*
 * Copies colour, sorting order, position or text from one node to another anew in every frame, so
 * changes to the source need no event.
 */
#include "screens/widgets/Followers.h"

#include <algorithm>

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace quillon {

void ColorFlow::OnFrame() {
  const Ref<Graphic>& owner = isImage ? myOwnner_Image : myOwnner;
  const Ref<Graphic>& follower = isImage ? mySprite_Image : mySprite;
  if (owner && follower && owner->color.a != follower->color.a) follower->color = owner->color;
}

void OnFlowColor::OnFrame() { myRenderer->color = ownerRenderer->color; }

// An owner without an order counts as 0, which puts the follower at 1.
void OnFlowSort::OnFrame() { myRenderer->sortingOrder = ownerRenderer->sortingOrder.value_or(0) + 1; }

void OnFlowSort_T_S::OnFrame() { myRenderer->sortingOrder = ownerRenderer->sortingOrder; }

void BeforeText::OnFrame() {
  if (!text || !node().Parent()) return;
  const Rect box = text->node().LocalRect();
  const float ink = std::min(text->Layout().Width() * text->FittedFontSize(), box.Size().x);
  // The free width is shared out by alignment: a box from -150 to 150 with 100 of ink, centred,
  // starts at -150 + 200 * 0.5 = -50.
  const float start = box.min.x + (box.Size().x - ink) * text->alignment.x;
  const float edge = node().Parent()->ToLocal(text->node().ToWorld({start, 0, 0})).x;
  const Vec3 place = node().LocalPosition();
  node().SetLocalPosition({edge - gap - node().Size().x * node().LocalScale().x / 2, place.y, place.z});
}

void FlowText::OnCreate() { myText_ = node().Get<Text>(); }

void FlowText::OnFrame() { myText_->text = tarText->text; }

}  // namespace quillon
