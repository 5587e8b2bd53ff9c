/*
 * Keeps a tree in which each node owns its children and components, and works out their activity
 * and their place in the world. A change of activity first marks the whole branch, then creates
 * the components concerned, then enables or disables them. Changes of geometry only store values
 * relative to the parent and mark the branch stale; the world matrix is rebuilt later from the
 * parent's. Destroy only queues a node, and DestroyNow does the work.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace quillon {
namespace {

// An axis scaled to zero has no inverse; zero keeps infinities out of the positions and scales
// derived from it.
Vec3 DivideOrZero(Vec3 a, Vec3 b) { return {b.x ? a.x / b.x : 0, b.y ? a.y / b.y : 0, b.z ? a.z / b.z : 0}; }

}  // namespace

Node::Node(std::string nodeName, Node* parent)
    : name(std::move(nodeName)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_) {}

Node::~Node() = default;

// Searches depth first: all of a child's branch comes before its next sibling.
Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Child(std::string childName) { return *children_.emplace_back(new Node(std::move(childName), this)); }

Node& Node::Build(std::string childName, const Builder& builder) {
  Node& child = Child(std::move(childName));
  child.building_ = true;
  // Nodes and components added by the builder see an inactive parent, so nothing is created until
  // the branch is complete. `building_` keeps it so even if the builder calls SetActive.
  child.activeInHierarchy_ = false;
  try {
    builder(child);
  } catch (...) {
    // `building_` stays set, so the half-built branch cannot become active before it is destroyed.
    child.Destroy();
    throw;
  }
  child.building_ = false;
  child.UpdateActivity();
  return child;
}

void Node::SetParent(Node& parent, bool keepWorld) {
  if (parent.IsWithin(*this)) throw std::logic_error("node '" + name + "' cannot be moved below itself");
  // World values must be read while the old parent still counts.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = Size();

  parent.children_.push_back(Detach());
  parent_ = &parent;
  Invalidate();
  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(DivideOrZero(scale, parent.WorldScale()));
    // The size is kept, not the delta: a node 900 wide that spans a new parent 800 wide gets a
    // delta of 100.
    SetSize(size);
  }
  UpdateActivity();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  return static_cast<int>(self - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto self = Detach();
  // The index counts without the node itself, already detached: moving A to 2 in A, B, C inserts
  // it after B and C.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

std::unique_ptr<Node> Node::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*slot);
  parent_->children_.erase(slot);
  return self;
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) UpdateActivity();
}

void Node::Destroy() { Engine::Current().doomedNodes_.emplace_back(this); }

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  // Both calls read `node_`, so it is set first. On an inactive node they do nothing, and
  // UpdateActivity makes up for it later.
  added.Create();
  added.UpdateLiveness();
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const auto& child : children_) child->ForEachComponent(visit);
}

// The whole branch is marked before any callback runs, since a callback may switch or move any part of it again.
void Node::UpdateActivity() {
  std::vector<Component*> affected;
  MarkActivity(affected);
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->UpdateLiveness();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool active = active_ && !building_ && (!parent_ || parent_->activeInHierarchy_);
  // Where nothing changes the branch below is left alone. The node's own flag is set before its
  // children are visited, because they read it.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopAllTasks();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->MarkActivity(affected);
}

void Node::DestroyNow() {
  // The order matters: the branch is disabled while it is whole, then its components are retired,
  // and only then does Detach() give up ownership. Its result is dropped, which frees this node,
  // so nothing may follow.
  SetActive(false);
  for (Component* component : GetAllInChildren<Component>()) component->Retire();
  if (parent_) Detach();
}

void Node::RemoveNow(Component& component) {
  component.Retire();
  const auto slot =
      std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
  // Held until the function returns, so the component is destroyed only after it has left the
  // list. It must belong to this node.
  const auto removed = std::move(*slot);
  components_.erase(slot);
}

void Node::SetLocalPosition(Vec3 position) {
  // `position_` is stored as the offset from the anchor point, so that the node follows its
  // anchors when the parent's size changes.
  position_ = position - Vec3(AnchorPoint(), 0);
  Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Invalidate();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::ToLocal(Vec3 world) const {
  // Undoes the ancestors first, then this node's translation, rotation and scale, the reverse of
  // how UpdateWorldMatrix applies them.
  const Vec3 offset = (parent_ ? parent_->ToLocal(world) : world) - LocalPosition();
  return DivideOrZero(rotation_ == kNoRotation ? offset : glm::conjugate(rotation_) * offset, scale_);
}

void Node::SetAnchoredPosition(Vec2 position) {
  position_ = {position, position_.z};
  Invalidate();
}

void Node::SetSize(Vec2 size) {
  sizeDelta_ = size - SpannedSize();
  Invalidate();
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot_ * size, (1.0f - pivot_) * size};
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  const Mat4& m = WorldMatrix();
  const Vec2 center = ToWorld({local.Center(), 0});
  const Vec2 half = local.Size() * 0.5f;
  // Absolute values give the upright box around a turned rectangle: 100 by 40 turned by 90 degrees
  // reaches 20 sideways and 50 up.
  const Vec2 reach = glm::abs(Vec2(m[0]) * half.x) + glm::abs(Vec2(m[1]) * half.y);
  return {center - reach, center + reach};
}

void Node::SetOffsetMin(Vec2 offset) {
  const Vec2 shift = offset - OffsetMin();
  sizeDelta_ -= shift;
  // The upper right corner stays put: with a centred pivot, a shift of 10 takes 10 off the size
  // and moves the position by 5.
  SetAnchoredPosition(AnchoredPosition() + shift * (1.0f - pivot_));
}

Node& Node::At(float x, float y) {
  SetAnchoredPosition({x, y});
  return *this;
}

Node& Node::Sized(float width, float height) {
  SetSize({width, height});
  return *this;
}

Node& Node::Anchored(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
  return *this;
}

Node& Node::Pivoted(Vec2 pivot) {
  pivot_ = pivot;
  Invalidate();
  return *this;
}

Node& Node::Stretched(float left, float bottom, float right, float top) {
  // Insets of 10 left and 30 right with a centred pivot give a delta of -40 and a position of 10 -
  // 20 = -10. The pivot is read here, so Pivoted has to come before this call.
  sizeDelta_ = {-left - right, -bottom - top};
  SetAnchoredPosition(Vec2(left, bottom) + sizeDelta_ * pivot_);
  return Anchored({0, 0}, {1, 1});
}

Node& Node::Scaled(float scale) {
  SetLocalScale(scale);
  return *this;
}

Node& Node::Turned(float degrees) {
  SetLocalEuler({0, 0, degrees});
  return *this;
}

Node& Node::Hidden() {
  SetActive(false);
  return *this;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {0, 0};
  // In fractions of the parent's size, from its pivot: anchors at (1, 1) in a parent of 200 by 100
  // with a centred pivot give (0.5, 0.5), hence the point (100, 50).
  const Vec2 fromParentPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
  return fromParentPivot == Vec2(0) ? Vec2(0) : parent_->Size() * fromParentPivot;
}

Vec2 Node::SpannedSize() const {
  return parent_ && anchorMin_ != anchorMax_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0);
}

// A stale node has only stale children, since none can be brought up to date without its parent.
void Node::Invalidate() {
  // The watcher hears of the first change only, until the matrix has been rebuilt.
  if (std::exchange(worldStale_, true)) return;
  if (watcher_) watcher_->OnMoved();
  for (const auto& child : children_) child->Invalidate();
}

void Node::UpdateWorldMatrix() const {
  Mat4 local = glm::mat4_cast(rotation_);
  // Scaling the columns of the rotation applies the scale before the turn.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = {LocalPosition(), 1};
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  worldStale_ = false;
}

}  // namespace quillon
