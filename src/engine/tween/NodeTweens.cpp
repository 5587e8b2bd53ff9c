/*
 * Builds the tweens that move, scale, turn and fade. Simple ones pair a getter with a setter and
 * pass both to To; turns, paths and shakes pass Animate a function that reads the starting state
 * and returns another that sets the value for a progress t. The lambdas hold the plain pointer
 * taken from the Ref, so they may run only while their target exists.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace quillon::tween {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

template <class Vector>
Tween Property(const Ref<Node>& ref, Vector (Node::*get)() const, void (Node::*set)(Vector), Vector to,
               double seconds) {
  Node* node = ref.Get();
  return To(
      node, [=] { return (node->*get)(); }, [=](Vector value) { (node->*set)(value); }, to, seconds);
}

/// Leaves the other axes free for other tweens.
template <class Vector>
Tween Axis(const Ref<Node>& ref, Vector (Node::*get)() const, void (Node::*set)(Vector), int axis, float to,
           double seconds) {
  Node* node = ref.Get();
  // Reads the whole vector afresh on every call, so that MoveX and MoveY can run on one node
  // together without undoing each other's axis.
  const auto setAxis = [=](float value) {
    Vector whole = (node->*get)();
    whole[axis] = value;
    (node->*set)(whole);
  };
  return To(
      node, [=] { return (node->*get)()[axis]; }, setAxis, to, seconds);
}

Tween Turn(Node* node, Quat (Node::*get)() const, void (Node::*set)(Quat), Vec3 degrees, double seconds,
           RotateMode mode) {
  return Animate(node, seconds, [=]() -> Step {
    const Quat start = (node->*get)();
    // Multiplied on the right, the added turn is about the node's own axes; on the left, about
    // those of the space the getter reads in. The angles are scaled before they become a
    // quaternion, so 720 degrees really makes two turns: t = 0.5 stands at 360.
    if (mode == RotateMode::LocalAxisAdd) return [=](float t) { (node->*set)(start * FromEuler(degrees * t)); };
    if (mode == RotateMode::WorldAxisAdd) return [=](float t) { (node->*set)(FromEuler(degrees * t) * start); };

    Vec3 from = ToEuler(start);
    for (int axis = 0; axis < 3; ++axis) {
      if (mode == RotateMode::Shortest) {
        // Moves the start rather than the target, so that the tween ends on the very angles asked
        // for. From 350 to 10 the difference is 20, so the mix runs from -10 up to 10 instead of
        // back through 340 degrees.
        from[axis] = degrees[axis] - DeltaDegrees(from[axis], degrees[axis]);
      } else if (from[axis] > 359.99f) {
        // Left at 359.995, a turn to 90 would sweep back through some 270 degrees.
        from[axis] = 0;  // A whole number of turns, but for rounding.
      }
    }
    return [=](float t) { (node->*set)(FromEuler(glm::mix(from, degrees, t))); };
  });
}

}  // namespace

Tween Move(const Ref<Node>& node, Vec3 to, double seconds) {
  return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}
Tween MoveX(const Ref<Node>& node, float to, double seconds) {
  return Axis(node, &Node::Position, &Node::SetPosition, kX, to, seconds);
}
Tween MoveY(const Ref<Node>& node, float to, double seconds) {
  return Axis(node, &Node::Position, &Node::SetPosition, kY, to, seconds);
}
Tween LocalMove(const Ref<Node>& node, Vec3 to, double seconds) {
  return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}
Tween LocalMoveX(const Ref<Node>& node, float to, double seconds) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, kX, to, seconds);
}
Tween LocalMoveY(const Ref<Node>& node, float to, double seconds) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, kY, to, seconds);
}
// The anchored position leaves out the anchor point that the local position adds, so the same
// target means the same place for LocalMove only where that point is 0.
Tween Anchored(const Ref<Node>& node, Vec2 to, double seconds) {
  return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}
Tween AnchoredX(const Ref<Node>& node, float to, double seconds) {
  return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kX, to, seconds);
}
Tween AnchoredY(const Ref<Node>& node, float to, double seconds) {
  return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kY, to, seconds);
}
Tween Scale(const Ref<Node>& node, Vec3 to, double seconds) {
  // With Vec3 named, the overloaded setter resolves to its three-axis form.
  return Property<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}
Tween Scale(const Ref<Node>& node, float to, double seconds) { return Scale(node, Vec3(to), seconds); }
Tween ScaleY(const Ref<Node>& node, float to, double seconds) {
  return Axis<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, kY, to, seconds);
}

// Goes through world positions at a pace set by length, not by the number of points. Legs of 3 and
// 1 give the distances 0, 3 and 4; t = 0.5 is then distance 2, two thirds along the first leg.
Tween Path(const Ref<Node>& ref, std::vector<Vec3> points, double seconds) {
  Node* node = ref.Get();
  return Animate(node, seconds, [node, points = std::move(points)]() -> Step {
    std::vector<Vec3> corners{node->Position()};
    std::vector<float> distances{0};
    for (const Vec3& point : points) {
      const float length = glm::distance(corners.back(), point);
      // A point equal to the corner before it adds no leg.
      if (length == 0) continue;
      corners.push_back(point);
      distances.push_back(distances.back() + length);
    }
    return [=](float t) {
      // Without a leg, as with no points or only repeated ones, the node stays where it is.
      if (corners.size() < 2) return;
      const float distance = t * distances.back();
      // Leaving out the first and last entries keeps the index between 1 and the last corner, even
      // when an ease carries t outside 0 to 1; the outer leg is then extended in a straight line.
      const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
      const float along = (distance - distances[next - 1]) / std::max(distances[next] - distances[next - 1], 1e-6f);
      node->SetPosition(glm::mix(corners[next - 1], corners[next], along));
    };
  });
}

Tween ShakeScale(const Ref<Node>& ref, float strength, int vibrations, double seconds) {
  Node* node = ref.Get();
  // Counts half waves: 10 vibrations over 0.5 seconds make 5. The minimum of 2 gives even a short
  // shake one full wave.
  const float swings = std::max(2.0f, static_cast<float>(vibrations * seconds));
  const auto begin = [=]() -> Step {
    const Vec3 rest = node->LocalScale();
    return [=](float t) {
      // The swing shrinks steadily and the factor 1 - t is 0 at the end, so the node finishes on
      // its resting scale whatever the sine is. Height falls by as much as width grows.
      const float swing = strength * (1 - t) * std::sin(t * swings * std::numbers::pi_v<float>);
      node->SetLocalScale(rest + Vec3(swing, -swing, 0));
    };
  };
  // Another ease would distort both the rhythm of the swings and their fading.
  return Animate(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Rotate(const Ref<Node>& node, Vec3 degrees, double seconds, RotateMode mode) {
  // Turning about its own axes, a node should go on following its parent.
  if (mode == RotateMode::LocalAxisAdd) return LocalRotate(node, degrees, seconds, mode);
  // Each step writes a world rotation, worked out from the one at the start.
  return Turn(node.Get(), &Node::Rotation, &Node::SetRotation, degrees, seconds, mode);
}

Tween Rotate(const Ref<Node>& ref, Quat to, double seconds) {
  Node* node = ref.Get();
  return Animate(node, seconds, [=]() -> Step {
    const Quat start = node->Rotation();
    // slerp takes the shorter way round, and normalizing removes its rounding error. The last step
    // sets the target itself, so the end is exact.
    return [=](float t) { node->SetRotation(t == 1 ? to : glm::normalize(glm::slerp(start, to, t))); };
  });
}

// Under WorldAxisAdd the turn is about the parent's axes here, because the rotation read and
// written is the local one.
Tween LocalRotate(const Ref<Node>& node, Vec3 degrees, double seconds, RotateMode mode) {
  return Turn(node.Get(), &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds, mode);
}

// The target handed on is the group itself, not its node.
Tween Fade(const Ref<CanvasGroup>& ref, float to, double seconds) {
  CanvasGroup* group = ref.Get();
  return To(
      group, [=] { return group->alpha; }, [=](float alpha) { group->alpha = alpha; }, to, seconds);
}

}  // namespace quillon::tween
