#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"

namespace quillon {

/// One bit for each physics layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

/// Steps the bodies, reports what touches what, and answers queries.
///
/// Queries see nodes where they are now, report each collider once, triggers too, and hit a shape that they start in.
///
/// The solver exists only while some body is dynamic, and is built afresh, oldest body first, when one becomes so. The
/// order of its contacts, on which every result depends, thus owes nothing to whatever was played before.
class PhysicsWorld final : public Simulation {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr Vec2 kGravity{0, -9.81f};

  PhysicsWorld();
  ~PhysicsWorld() override;
  static PhysicsWorld& Current() { return Engine::Current().simulation<PhysicsWorld>(); }

  /// At first all layers collide; after this none do. Set the matrix up before there are bodies.
  void ClearLayerMatrix() { collidesWith_.fill(0); }
  void LetLayersCollide(int a, int b);

  /// Oldest collider first.
  std::vector<Collider2D*> OverlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);
  /// The same into a list that is kept from call to call, for queries made every tick.
  void OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::vector<Collider2D*>& found);
  std::vector<Collider2D*> OverlapPoint(Vec2 point, LayerMask layers = kAllLayers) {
    return OverlapCircle(point, 0, layers);
  }
  /// Nearest first. Without a direction it is a point test.
  std::vector<Collider2D*> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers = kAllLayers);

  /// While this stays the same, so does the answer to every query.
  std::uint64_t Revision() {
    SyncTransforms();
    return revision_;
  }
  /// Catches up with the nodes that have moved. Steps and queries do so themselves.
  void SyncTransforms() {
    if (!moved_.empty()) RefreshMoved();
  }

  /// How long Box2D itself took over the last step, by its own clock; 0 if it had nothing to solve.
  float SolverMilliseconds() const;

  void Step() override;
  void DispatchContacts() override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class Solver;

  /// What a query needs to pass a collider over, packed close.
  struct Entry {
    LayerMask layer = 0;  ///< no bit while the collider has no shape
    Rect bounds;
    Collider2D* collider;
  };
  /// Two colliders that touch: a trigger and what is in it, or else the older and the younger.
  struct Touch {
    std::pair<std::uint64_t, std::uint64_t> serials;
    Ref<Collider2D> first, second;
    bool isTrigger;
  };

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  std::vector<Entry>::iterator SlotOf(const Collider2D& collider);
  void RefreshMoved();
  bool MayCollide(const Collider2D& a, const Collider2D& b) const;
  void FindTouches();

  std::array<LayerMask, kLayerCount> collidesWith_;
  std::vector<Entry> entries_;               ///< oldest first
  std::vector<CircleCollider2D*> triggers_;  ///< those that somebody listens to
  std::vector<Rigidbody2D*> bodies_;         ///< oldest first
  std::vector<Collider2D*> moved_;
  std::unique_ptr<Solver> solver_;
  std::vector<Touch> touches_, formerTouches_;
  std::uint64_t revision_ = 1;
  std::uint64_t dispatchedRevision_ = 0;
};

}  // namespace quillon
