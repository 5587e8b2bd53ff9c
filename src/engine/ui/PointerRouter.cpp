/*
 * Turns one input frame at a time into calls on the handlers under the pointer. Route builds the
 * event, and Press, Move and Release act on it in that order. A press remembers two receivers, one
 * for taps and one for drags; once the finger has gone far enough, the tap receiver is let go and
 * the drag receiver takes over. LetGo ends a press for Release and Cancel alike, and for a new
 * Press that finds an old one open. The button lists rest on the same front-to-back order as the
 * hit test.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/CollectGraphics.h"
#include "engine/ui/Button.h"

namespace quillon {
namespace {

/// A press becomes a drag once it has moved this share of the screen's height.
constexpr float kDragThreshold = 0.008f;

template <class Handler>
Handler* AsLive(Component& component) {
  // The handler types are not components themselves, so the cast goes across to a sibling base and
  // gives null where the component lacks it.
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest node from `node` upwards with a live handler of that kind.
template <class Handler>
Node* Receiver(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsLive<Handler>(*component)) return node;
    }
  }
  return nullptr;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  // Chosen beforehand: a handler may add components, and one that hides the node must not silence the others.
  std::vector<Handler*> handlers;
  for (const auto& component : node->Components()) {
    if (auto* handler = AsLive<Handler>(*component)) handlers.push_back(handler);
  }
  for (Handler* handler : handlers) Engine::Guard([&] { (handler->*message)(event); });
}

Node* FrontMostAt(const std::vector<PlacedGraphic>& graphics, Vec2 world) {
  // Later entries are drawn in front, so the search runs backwards. A graphic that does not catch
  // taps lets them through to the one behind.
  const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [=](const PlacedGraphic& placed) {
    return placed.graphic->raycastTarget && placed.blocksRaycasts && placed.Covers(world);
  });
  return hit == graphics.rend() ? nullptr : &hit->graphic->node();
}

std::vector<Button*> ButtonsAmong(const std::vector<PlacedGraphic>& graphics) {
  const Rect view = Engine::Current().camera().ViewRect();
  std::vector<Button*> buttons;
  for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
    if (!placed->graphic->raycastTarget || placed->alpha <= 0) continue;
    const Node* receiver = Receiver<PointerHandler>(&placed->graphic->node());
    Button* button = receiver ? receiver->Get<Button>() : nullptr;
    // A button with several graphics turns up once for each, but is listed once.
    if (!button || std::count(buttons.begin(), buttons.end(), button)) continue;
    const Vec2 middle = receiver->WorldRect().Center();
    // Failing here does not rule the button out: another of its graphics, further back, may still
    // cover the middle.
    if (view.Contains(middle) && placed->Covers(middle)) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace

void PointerRouter::Route(const InputFrame& input) {
  const PointerEvent event{input.pointer, input.pointer - lastPosition_,
                           Engine::Current().camera().ScreenToWorld(input.pointer), input.wheel};
  lastPosition_ = input.pointer;
  if (input.pressed) {
    Press(event);
  } else if ((input.held || input.released) && event.delta != Vec2(0)) {
    Move(event);
  }
  // Comes after Move, so that a last jump in the frame of the release can still make a drag of the
  // press and so prevent the click.
  if (input.released) Release(event);
  if (input.wheel != 0) Send(Receiver<DragHandler>(HitTest(event.world)), &DragHandler::OnScroll, event);
}

void PointerRouter::Cancel() { LetGo({lastPosition_}); }

Node* PointerRouter::HitTest(Vec2 world) { return FrontMostAt(CollectGraphics(Engine::Current()), world); }

std::vector<Button*> PointerRouter::VisibleButtons() { return ButtonsAmong(CollectGraphics(Engine::Current())); }

std::vector<Button*> PointerRouter::ReachableButtons() {
  const auto graphics = CollectGraphics(Engine::Current());
  auto buttons = ButtonsAmong(graphics);
  std::erase_if(buttons, [&](const Button* button) {
    // A child graphic in front of the button still leads up to it and counts as a hit; a graphic
    // with another receiver, or none, makes the button unreachable.
    Node* hit = FrontMostAt(graphics, button->node().WorldRect().Center());
    return !button->IsInteractable() || Receiver<PointerHandler>(hit) != &button->node();
  });
  return buttons;
}

void PointerRouter::Press(const PointerEvent& event) {
  // Ends a press whose release never arrived, before its receivers are overwritten.
  LetGo(event);
  Node* hit = HitTest(event.world);
  // The two may be different nodes: a button inside a list takes the tap while the list takes the
  // drag.
  pressed_ = Receiver<PointerHandler>(hit);
  dragged_ = Receiver<DragHandler>(hit);
  pressedAt_ = event.position;
  Send(pressed_, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(PointerEvent event) {
  if (!dragged_) return;
  if (!dragging_) {
    // Until the drag begins, the distance counts from the press and not from the last frame, so
    // slow movement adds up. On a screen 1000 high the threshold is 8. The first OnDrag carries
    // this whole distance.
    event.delta = event.position - pressedAt_;
    if (glm::length(event.delta) < kDragThreshold * Engine::Current().camera().ScreenSize().y) return;
    dragging_ = true;
    // With pressed_ cleared, Release can no longer find a click.
    Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event);
    Send(dragged_, &DragHandler::OnBeginDrag, event);
  }
  Send(dragged_, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const PointerEvent& event) {
  // Both are settled before LetGo, which clears pressed_ and calls handlers that may change what
  // lies under the finger.
  const Ref<Node> pressed = pressed_;
  const bool clicked = pressed && pressed == Receiver<PointerHandler>(HitTest(event.world));
  LetGo(event);
  if (clicked) Send(pressed, &PointerHandler::OnPointerClick, event);
}

void PointerRouter::LetGo(const PointerEvent& event) {
  // Each field is cleared before its handlers run, so a handler that cancels the press again does
  // not get the same message twice.
  Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event);
  const Ref<Node> dragged = std::exchange(dragged_, nullptr);
  if (std::exchange(dragging_, false)) Send(dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace quillon
