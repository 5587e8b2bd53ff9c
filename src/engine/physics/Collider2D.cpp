/*
 * Keeps a collider's pose and fitted shape in step with its node, and tests circles and rays
 * against that shape. A change merely queues the collider in the world's list; Refresh later reads
 * the node, and calls Fit again if the scale differs. The tests run in the shape's own space, so a
 * plain move or turn needs no new fit. AddFixtures hands the fitted shape to a Box2D body.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace quillon {
namespace {

constexpr float kMinRadius = 1e-3f;

// CreateFixture copies the shape, so callers may pass a local one. The collider is kept as a bare
// pointer, by which PhysicsWorld gets back from a contact to it, so it must outlive the fixture.
void AddFixture(b2Body& body, const b2Shape& shape, Collider2D& collider) {
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.density = collider.density;
  fixture.friction = collider.friction;
  fixture.restitution = collider.restitution;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  body.CreateFixture(&fixture);
}

}  // namespace

void Collider2D::SetLayer(int layer) {
  if (layer < 0 || layer >= PhysicsWorld::kLayerCount) throw std::out_of_range("there is no such physics layer");
  if (std::exchange(layer_, layer) == layer) return;
  OnMoved();
  if (body_) body_->Refilter();
}

bool Collider2D::OverlapsCircle(Vec2 centre, float radius) {
  PhysicsWorld::Current().SyncTransforms();
  return IsActiveAndEnabled() && ownBounds_ && Overlaps(pose_.Unturned(centre - pose_.position), radius);
}

void Collider2D::OnCreate() { node().SetWatcher(this); }

void Collider2D::OnEnable() {
  PhysicsWorld::Current().Add(*this);
  // The entry just added has no layer bit, so queries pass it over until the refresh queued here
  // fills it in.
  OnMoved();
  if (body_) body_->Refilter();
}

void Collider2D::OnDisable() {
  PhysicsWorld::Current().Remove(*this);
  if (body_) body_->Refilter();
}

void Collider2D::OnDestroy() {
  node().SetWatcher(nullptr);
  std::erase(PhysicsWorld::Current().moved_, this);
  queued_ = true;  // for good: nothing may queue it again
  if (body_) body_->SetEnabled(false);
}

void Collider2D::Reshape() {
  // An empty scale differs from every scale, so the next Refresh fits the shape even if the node's
  // scale is unchanged.
  fittedScale_.reset();
  OnMoved();
}

void Collider2D::OnMoved() {
  // One that is out of play catches up when it returns; a disabled one still carries its body along.
  if (queued_ || !(IsActiveAndEnabled() || body_)) return;
  queued_ = true;
  PhysicsWorld::Current().moved_.push_back(this);
}

void Collider2D::Refresh() {
  queued_ = false;
  const Quat turn = node().Rotation();
  // For a turn about z alone this is the cosine and sine of the angle: a quarter turn has w = z =
  // 0.707, which gives (0, 1).
  pose_ = {Vec2(node().Position()), {turn.w * turn.w - turn.z * turn.z, 2 * turn.w * turn.z}};
  if (const Vec2 scale = node().WorldScale(); scale != fittedScale_) {
    fittedScale_ = scale;
    ownBounds_ = Fit(scale);
    if (body_) body_->Detach();
  }
}

std::optional<Rect> CircleCollider2D::Fit(Vec2 scale) {
  // The larger factor keeps it a circle under uneven scale: radius 0.5 at scale (2, -3) becomes
  // 1.5.
  worldRadius_ = radius * std::max(std::abs(scale.x), std::abs(scale.y));
  if (worldRadius_ < kMinRadius) return std::nullopt;
  return Rect{Vec2(-worldRadius_), Vec2(worldRadius_)};
}

bool CircleCollider2D::Overlaps(Vec2 centre, float otherRadius) const {
  const float reach = worldRadius_ + otherRadius;
  return glm::dot(centre, centre) <= reach * reach;
}

// Needs a unit direction. From (-5, 0) along (1, 0) at radius 3, outside is 25 - 9 = 16 and
// nearest is 5, so the hit lies at 5 - sqrt(25 - 16) = 2.
std::optional<float> CircleCollider2D::Raycast(Vec2 origin, Vec2 direction, float length) const {
  const float outside = glm::dot(origin, origin) - worldRadius_ * worldRadius_;
  if (outside <= 0) return 0;
  const float nearest = -glm::dot(origin, direction);
  if (nearest <= 0 || nearest * nearest < outside) return std::nullopt;
  const float distance = nearest - std::sqrt(nearest * nearest - outside);
  return distance <= length ? std::optional(distance) : std::nullopt;
}

void CircleCollider2D::AddFixtures(b2Body& body) {
  // Without a fixture the solver knows nothing of a trigger; PhysicsWorld::FindTouches tests it by
  // overlap instead.
  if (isTrigger) return;
  b2CircleShape shape;
  shape.m_radius = worldRadius_;
  AddFixture(body, shape, *this);
}

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(count);
  pieces_.reset();
  Reshape();
}

void PolygonCollider2D::SetPath(int index, Path path) {
  SetPathCount(std::max(PathCount(), index + 1));
  // Storing the path after the reset is early enough, since the pieces are cut only when Refresh
  // calls Fit. A negative index makes at() throw.
  paths_.at(index) = std::move(path);
}

std::optional<Rect> PolygonCollider2D::Fit(Vec2 scale) {
  if (!pieces_) pieces_ = Decompose(paths_);
  fittedPieces_.clear();
  std::optional<Rect> bounds;
  for (const ConvexPiece& piece : *pieces_) {
    const auto fitted = piece.Scaled(scale);
    if (!fitted) continue;
    fittedPieces_.push_back(*fitted);
    for (Vec2 point : std::span(fitted->points).first(fitted->count)) {
      bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
    }
  }
  return bounds;
}

bool PolygonCollider2D::Overlaps(Vec2 centre, float radius) const {
  return std::any_of(fittedPieces_.begin(), fittedPieces_.end(),
                     [&](const ConvexPiece& piece) { return piece.OverlapsCircle(centre, radius); });
}

std::optional<float> PolygonCollider2D::Raycast(Vec2 origin, Vec2 direction, float length) const {
  std::optional<float> nearest;
  for (const ConvexPiece& piece : fittedPieces_) {
    // The best hit so far serves as the ray's length, so a later piece cannot push the distance
    // up.
    if (const auto distance = piece.Raycast(origin, direction, nearest.value_or(length))) nearest = distance;
  }
  return nearest;
}

// The shapes are filled in by hand: b2PolygonShape::Set would weld and hull them again, and aborts if it dislikes them.
void PolygonCollider2D::AddFixtures(b2Body& body) {
  for (const ConvexPiece& piece : fittedPieces_) {
    b2PolygonShape shape;
    shape.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
      shape.m_vertices[i] = {piece.points[i].x, piece.points[i].y};
      shape.m_normals[i] = {piece.normals[i].x, piece.normals[i].y};
    }
    b2MassData mass;
    shape.ComputeMass(&mass, 1);
    shape.m_centroid = mass.center;
    AddFixture(body, shape, *this);
  }
}

}  // namespace quillon
