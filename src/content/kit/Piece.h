#pragma once

#include <string>

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon::kit {

/// A freshly made element, to be placed by chained calls. It converts to its node and to a reference to its main
/// component, so it can be a parent or be stored in a field.
template <class Self, class Main>
class Piece {
 public:
  explicit Piece(Main& main) : main_(&main) {}

  Self At(float x, float y) const { return node().At(x, y), self(); }
  Self Sized(float width, float height) const { return node().Sized(width, height), self(); }
  Self Anchored(Vec2 anchor) const { return node().Anchored(anchor), self(); }
  Self Pivoted(Vec2 pivot) const { return node().Pivoted(pivot), self(); }
  Self Stretched(float left = 0, float bottom = 0, float right = 0, float top = 0) const {
    return node().Stretched(left, bottom, right, top), self();
  }
  Self Scaled(float scale) const { return node().Scaled(scale), self(); }
  Self Turned(float degrees) const { return node().Turned(degrees), self(); }
  Self Hidden() const { return node().Hidden(), self(); }
  Self Named(std::string name) const { return node().name = std::move(name), self(); }
  /// Draws it, with all below it, at a sorting order of its own.
  Self Order(int order) const { return node().template GetOrAdd<Canvas>().sortingOrder = order, self(); }

  Node& node() const { return main_->node(); }
  Main* operator->() const { return main_; }
  Main& operator*() const { return *main_; }
  operator Node&() const { return node(); }
  operator Ref<Node>() const { return node(); }
  template <class T>
    requires std::convertible_to<Main*, T*>
  operator Ref<T>() const {
    return main_;
  }

 protected:
  Self self() const { return Self(*main_); }

 private:
  Main* main_;
};

}  // namespace quillon::kit
