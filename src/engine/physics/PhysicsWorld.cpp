/*
 * Steps the bodies, finds out which colliders began or ceased to touch, and answers queries. Moved
 * colliders wait in a list that is worked off before a step, a query or a dispatch, so that all of
 * these see current poses and bounds. Queries walk the entries, which are sorted by serial number,
 * and pass over most of the work by layer and bounds. The revision goes up whenever entries
 * change, which lets DispatchContacts skip a search.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"

namespace quillon {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// The box that holds the turned box: a half size of (2, 1) after a quarter turn has axis (0, 1)
// and reaches (1, 2).
Rect WorldBounds(const Rect& own, const Pose2D& pose) {
  const Vec2 centre = pose.position + pose.Turned(own.Center());
  const Vec2 half = own.Size() * 0.5f;
  const Vec2 axis = glm::abs(pose.xAxis);
  const Vec2 reach{axis.x * half.x + axis.y * half.y, axis.y * half.x + axis.x * half.y};
  return {centre - reach, centre + reach};
}

}  // namespace

/// Box2D, with the layer matrix in place of its own filter, which knows only 16 layers.
class PhysicsWorld::Solver final : private b2ContactFilter {
 public:
  explicit Solver(const PhysicsWorld& owner) : owner_(owner) {
    world.SetContactFilter(this);
    const b2BodyDef fixed;
    ground = world.CreateBody(&fixed);
  }

  b2World world{{kGravity.x, kGravity.y}};
  /// What hinges are nailed to. It has no shape, since joined bodies do not collide.
  b2Body* ground;

 private:
  // Box2D asks when a pair comes near or is flagged for filtering, not at every step. A change in
  // what MayCollide answers therefore needs a Refilter, as in Collider2D::SetLayer.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return owner_.MayCollide(ColliderOf(a), ColliderOf(b)); }

  const PhysicsWorld& owner_;
};

PhysicsWorld::PhysicsWorld() { collidesWith_.fill(kAllLayers); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::LetLayersCollide(int a, int b) {
  collidesWith_.at(a) |= LayerBit(b);
  collidesWith_.at(b) |= LayerBit(a);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  std::vector<Collider2D*> found;
  OverlapCircle(centre, radius, layers, found);
  return found;
}

void PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::vector<Collider2D*>& found) {
  SyncTransforms();
  found.clear();
  const Rect area{centre - radius, centre + radius};
  for (const Entry& entry : entries_) {
    if ((entry.layer & layers) && entry.bounds.Overlaps(area) && entry.collider->OverlapsCircle(centre, radius)) {
      found.push_back(entry.collider);
    }
  }
}

std::vector<Collider2D*> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  // A zero vector cannot be normalised.
  if (direction == Vec2(0)) return OverlapPoint(origin, layers);
  SyncTransforms();
  direction = glm::normalize(direction);
  std::vector<std::pair<float, Collider2D*>> hits;
  for (const Entry& entry : entries_) {
    if (!(entry.layer & layers)) continue;
    const Pose2D& pose = entry.collider->pose_;
    const auto distance =
        entry.collider->Raycast(pose.Unturned(origin - pose.position), pose.Unturned(direction), length);
    if (distance) hits.emplace_back(*distance, entry.collider);
  }
  // Shapes that hold the origin all lie at distance 0; a stable sort leaves such ties oldest
  // first.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Collider2D*> found;
  for (const auto& hit : hits) found.push_back(hit.second);
  return found;
}

float PhysicsWorld::SolverMilliseconds() const { return solver_ ? solver_->world.GetProfile().step : 0; }

void PhysicsWorld::Step() {
  SyncTransforms();
  if (std::any_of(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* body) { return body->NeedsSolver(); })) {
    if (!solver_) solver_ = std::make_unique<Solver>(*this);
    for (Rigidbody2D* body : bodies_) body->Attach(solver_->world, *solver_->ground);
    solver_->world.Step(kTickSeconds, kVelocityIterations, kPositionIterations);
  } else if (solver_) {
    // Destroying the Box2D world frees its bodies, so ours must let go of them first.
    for (Rigidbody2D* body : bodies_) body->Detach();
    solver_.reset();
    // The solver's contacts are gone although perhaps no node has moved, so the next dispatch has
    // to look again.
    ++revision_;
  }
  for (Rigidbody2D* body : bodies_) body->coasting_ ? body->Fall(kGravity) : body->FollowSolver();
}

void PhysicsWorld::DispatchContacts() {
  // At an unchanged revision the last touches stand and nothing is reported. The first call always
  // gets past this, as the revision starts at 1 and the dispatched one at 0.
  if (std::exchange(dispatchedRevision_, Revision()) == revision_) return;
  formerTouches_.swap(touches_);
  FindTouches();

  // Walks two sorted lists side by side and reports what is only in the first. With touches (1,2),
  // (1,5) and former touches (1,2), (3,4), onEnter goes to (1,5) and onExit to (3,4). Pairs with a
  // destroyed collider are left out, and of a trigger pair only the trigger is told.
  const auto report = [](const std::vector<Touch>& these, const std::vector<Touch>& butNot, auto callback) {
    auto other = butNot.begin();
    for (const Touch& touch : these) {
      while (other != butNot.end() && other->serials < touch.serials) ++other;
      if ((other != butNot.end() && other->serials == touch.serials) || !touch.first || !touch.second) continue;
      Engine::Guard([&] { (touch.first.Get()->*callback)(*touch.second); });
      if (!touch.isTrigger) Engine::Guard([&] { (touch.second.Get()->*callback)(*touch.first); });
    }
  };
  // Beginnings first: what passes straight from one trigger into the next is never outside both.
  report(touches_, formerTouches_, &Collider2D::onEnter);
  report(formerTouches_, touches_, &Collider2D::onExit);
}

void PhysicsWorld::FindTouches() {
  touches_.clear();
  const auto add = [this](Collider2D& first, Collider2D& second, bool isTrigger) {
    touches_.push_back({{first.serial_, second.serial_}, first, second, isTrigger});
  };
  for (b2Contact* contact = solver_ ? solver_->world.GetContactList() : nullptr; contact;
       contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Collider2D& a = ColliderOf(contact->GetFixtureA());
    Collider2D& b = ColliderOf(contact->GetFixtureB());
    // Box2D may name the two in either order; sorting by age gives the pair the same key in every
    // search.
    a.serial_ < b.serial_ ? add(a, b, false) : add(b, a, false);
  }

  // Triggers go by overlap, since the solver makes no contacts for a body that is held.
  LayerMask watched = 0;
  // The union of the layers that triggers care about, so that other entries skip the inner loop;
  // without triggers it is 0 and skips them all.
  for (const CircleCollider2D* trigger : triggers_) watched |= collidesWith_[trigger->layer_];
  for (const Entry& entry : entries_) {
    if (!(entry.layer & watched) || !entry.collider->body_) continue;
    for (CircleCollider2D* trigger : triggers_) {
      if (!trigger->ownBounds_ || trigger == entry.collider || !MayCollide(*trigger, *entry.collider)) continue;
      if (entry.collider->OverlapsCircle(trigger->pose_.position, trigger->worldRadius_)) {
        // The trigger comes first whatever its age, so two triggers that both have bodies yield
        // two touches, and each hears of the other.
        add(*trigger, *entry.collider, true);
      }
    }
  }

  // The report needs sorted lists without repeats, and a polygon of several pieces can have a
  // contact for each piece.
  std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.serials < b.serials; });
  const auto same = [](const Touch& a, const Touch& b) { return a.serials == b.serials; };
  touches_.erase(std::unique(touches_.begin(), touches_.end(), same), touches_.end());
}

bool PhysicsWorld::MayCollide(const Collider2D& a, const Collider2D& b) const {
  return (collidesWith_[a.layer_] & LayerBit(b.layer_)) && a.IsActiveAndEnabled() && b.IsActiveAndEnabled();
}

// Finds a collider's entry, or the place to insert it: one enabled late may be older than others
// already listed. Callers that expect an entry must know that it is there.
std::vector<PhysicsWorld::Entry>::iterator PhysicsWorld::SlotOf(const Collider2D& collider) {
  return std::partition_point(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return entry.collider->serial_ < collider.serial_; });
}

void PhysicsWorld::Add(Collider2D& collider) {
  entries_.insert(SlotOf(collider), {.collider = &collider});
  auto* circle = dynamic_cast<CircleCollider2D*>(&collider);
  // Trigger flag and callbacks are looked at only here, so they must be set before the collider is
  // enabled.
  if (circle && circle->isTrigger && (circle->onEnter || circle->onExit)) triggers_.push_back(circle);
}

void PhysicsWorld::Remove(Collider2D& collider) {
  entries_.erase(SlotOf(collider));
  std::erase(triggers_, &collider);
  // Add needs no such line, because OnEnable queues a refresh, which raises the revision.
  ++revision_;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  const auto older = [&](const Rigidbody2D* other) { return other->collider_->serial_ < body.collider_->serial_; };
  bodies_.insert(std::partition_point(bodies_.begin(), bodies_.end(), older), &body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  std::erase(bodies_, &body);
  if (bodies_.empty()) solver_.reset();
}

void PhysicsWorld::RefreshMoved() {
  for (Collider2D* collider : moved_) {
    collider->Refresh();
    // A disabled collider may be queued for the sake of its body, but has no entry; SlotOf would
    // give the place of another.
    if (!collider->IsActiveAndEnabled()) continue;
    Entry& entry = *SlotOf(*collider);
    entry.layer = collider->ownBounds_ ? LayerBit(collider->layer_) : 0;
    if (collider->ownBounds_) entry.bounds = WorldBounds(*collider->ownBounds_, collider->pose_);
  }
  moved_.clear();
  ++revision_;
}

}  // namespace quillon
