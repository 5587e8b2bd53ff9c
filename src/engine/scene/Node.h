#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace quillon {

/// Fills a fresh node with children and components. None of them comes to life before it returns.
using Builder = std::function<void(Node&)>;

/// Hears when a node or an ancestor is moved, turned or scaled: once, until the node's world matrix is next read.
class TransformWatcher {
 public:
  virtual void OnMoved() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// One object of the scene graph: a 3D transform, a rectangle laid out in its parent's, components and children.
///
/// The anchors pick a point (or, when apart, a part) of the parent's rectangle, from (0, 0) at its lower left to
/// (1, 1); the anchored position leads from there to this node's pivot. Both start in the middle, where the anchored
/// position is simply the local position.
class Node final : public Object {
 public:
  ~Node() override;

  std::string name;

  // Hierarchy

  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& ChildAt(int index) const { return *children_.at(index); }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  /// The first node of that name below this one, depth first.
  Node* Find(std::string_view wanted) const;
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  /// Adds an empty last child. On an active node, components added to it come to life at once; see `Build`.
  Node& Child(std::string childName = {});
  /// Adds a last child that comes to life only after the builder has filled it.
  Node& Build(std::string childName, const Builder& builder);
  /// Becomes the last child of `parent`, keeping its place, rotation and size in the world, or else its local values.
  void SetParent(Node& parent, bool keepWorld = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // Life cycle

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// Destroys the node with all below it at the end of the tick.
  void Destroy();

  // Components

  template <class T>
  T& Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// On this node and all below it, active or not, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    ForEachComponent([&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }
  template <class T>
  T* GetInChildren() const {
    const auto found = GetAllInChildren<T>();
    return found.empty() ? nullptr : found.front();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Transform. Angles are degrees, counter-clockwise about z, and read back from 0 up to 360.

  Vec3 LocalPosition() const { return position_ + Vec3(AnchorPoint(), 0); }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  /// In the world.
  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// The product of the scales from the root down.
  Vec3 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

  const Mat4& WorldMatrix() const {
    if (worldStale_) UpdateWorldMatrix();
    return world_;
  }
  /// A node has at most one, which must take itself off before it ends.
  void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }
  Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }
  /// An axis scaled to nothing maps to 0.
  Vec3 ToLocal(Vec3 world) const;

  // Rectangle

  Vec2 AnchoredPosition() const { return position_; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 Pivot() const { return pivot_; }
  Vec2 Size() const { return SpannedSize() + sizeDelta_; }
  void SetSize(Vec2 size);
  /// In the node's own space, where the pivot is the origin.
  Rect LocalRect() const;
  /// The smallest world rectangle around the node's own.
  Rect WorldRect() const;
  /// From the lower left anchor to the lower left corner; setting it leaves the opposite corner where it is.
  Vec2 OffsetMin() const { return Vec2(position_) - sizeDelta_ * pivot_; }
  void SetOffsetMin(Vec2 offset);

  // The same setters in a form that chains, for builders.

  Node& At(float x, float y);
  Node& Sized(float width, float height);
  Node& Anchored(Vec2 anchor) { return Anchored(anchor, anchor); }
  Node& Anchored(Vec2 min, Vec2 max);
  Node& Pivoted(Vec2 pivot);
  /// Fills the parent but for the given margins.
  Node& Stretched(float left = 0, float bottom = 0, float right = 0, float top = 0);
  Node& Scaled(float scale);
  Node& Turned(float degrees);
  Node& Hidden();

 private:
  friend class Engine;
  Node(std::string nodeName, Node* parent);

  void Attach(std::unique_ptr<Component> component);
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  void UpdateActivity();
  void MarkActivity(std::vector<Component*>& affected);
  std::unique_ptr<Node> Detach();
  void DestroyNow();
  void RemoveNow(Component& component);

  Vec2 AnchorPoint() const;
  Vec2 SpannedSize() const;
  void Invalidate();
  void UpdateWorldMatrix() const;

  Node* parent_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInHierarchy_;
  bool building_ = false;

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{0};

  TransformWatcher* watcher_ = nullptr;
  mutable Mat4 world_{1};
  mutable bool worldStale_ = true;
};

/// Anchors and pivots by name.
namespace anchor {
inline constexpr Vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
}  // namespace anchor

}  // namespace quillon
