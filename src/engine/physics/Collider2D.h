#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/ConvexPiece.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

class b2Body;

namespace quillon {

class Rigidbody2D;

/// Where a node lies in the plane of the screen.
struct Pose2D {
  Vec2 position{0};
  Vec2 xAxis{1, 0};  ///< unit direction of the node's own x axis

  Vec2 Turned(Vec2 v) const { return {xAxis.x * v.x - xAxis.y * v.y, xAxis.y * v.x + xAxis.x * v.y}; }
  Vec2 Unturned(Vec2 v) const { return {xAxis.x * v.x + xAxis.y * v.y, xAxis.x * v.y - xAxis.y * v.x}; }
  bool operator==(const Pose2D&) const = default;
};

/// The shape of a node, for queries and, with a `Rigidbody2D` beside it, for collisions. A node has at most one.
/// While it is disabled or scaled to nothing it is found by nothing and touches nothing.
class Collider2D : public Component, private TransformWatcher {
 public:
  /// The piece of the game that this shape stands for.
  Ref<Component> owner;
  float density = 1;
  float friction = 0.4f;
  float restitution = 0;
  /// Called after the physics step, once for each other collider that this one begins or ceases to touch.
  Callback<Collider2D&> onEnter, onExit;

  template <class T>
  T* OwnerAs() const {
    return dynamic_cast<T*>(owner.Get());
  }

  /// From 0 to 31.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// Whether the circle, given in the world, overlaps this shape.
  bool OverlapsCircle(Vec2 centre, float radius);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// To be called when the shape's own measures have changed.
  void Reshape();
  const Pose2D& pose() const { return pose_; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  // The shape's own space is centred on the node and turned with it, but measured in world units.

  /// Fits the shape to the node's scale and answers its bounds in its own space; none when nothing is left of it.
  virtual std::optional<Rect> Fit(Vec2 scale) = 0;
  virtual bool Overlaps(Vec2 centre, float radius) const = 0;
  virtual std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const = 0;
  virtual void AddFixtures(b2Body& body) = 0;

  void OnMoved() override;
  /// Catches up with the node.
  void Refresh();

  inline static std::uint64_t& nextSerial_ = PerRun<std::uint64_t>(0);

  /// Whatever has to be ordered goes by age, never by address, so that every run plays alike.
  const std::uint64_t serial_ = nextSerial_++;
  Rigidbody2D* body_ = nullptr;
  int layer_ = 0;
  Pose2D pose_;
  std::optional<Vec2> fittedScale_;
  std::optional<Rect> ownBounds_;
  bool queued_ = false;
};

/// A disc about the node's position.
class CircleCollider2D : public Collider2D {
 public:
  /// Set by the builder; it grows with the node's scale.
  float radius = 0.5f;
  /// Set by the builder. A trigger stops nothing, and reports the colliders with a body that overlap it.
  bool isTrigger = false;

 private:
  friend class PhysicsWorld;

  std::optional<Rect> Fit(Vec2 scale) override;
  bool Overlaps(Vec2 centre, float otherRadius) const override;
  std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const override;
  void AddFixtures(b2Body& body) override;

  float worldRadius_ = 0;
};

/// Any outline, which is path 0; every further path is cut out of it.
class PolygonCollider2D : public Collider2D {
 public:
  int PathCount() const { return static_cast<int>(paths_.size()); }
  /// New paths are empty.
  void SetPathCount(int count);
  const Path& GetPath(int index) const { return paths_.at(index); }
  /// The path count grows to hold it.
  void SetPath(int index, Path path);

 private:
  std::optional<Rect> Fit(Vec2 scale) override;
  bool Overlaps(Vec2 centre, float radius) const override;
  std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const override;
  void AddFixtures(b2Body& body) override;

  std::vector<Path> paths_;
  std::optional<std::vector<ConvexPiece>> pieces_;
  std::vector<ConvexPiece> fittedPieces_;
};

}  // namespace quillon
