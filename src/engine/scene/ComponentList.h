#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace quillon {

/// The components that get one of the per-tick callbacks, in the order in which they were enabled.
class ComponentList {
 public:
  /// `bit` marks a component as listed here; `wanted` is its flag that asks for the callback.
  ComponentList(std::uint8_t bit, bool Component::*wanted) : bit_(bit), wanted_(wanted) {}

  void Add(Component& component) {
    if (!(component.*wanted_) || (component.listed_ & bit_)) return;
    component.listed_ |= bit_;
    entries_.emplace_back(component);
  }

  /// Visits the live components, those enabled meanwhile included, and drops the rest.
  template <class Visit>
  void ForEach(Visit visit) {
    bool stale = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (Wants(entries_[i])) visit(*entries_[i]);
      stale |= !Wants(entries_[i]);
    }
    if (!stale) return;
    std::erase_if(entries_, [this](const Ref<Component>& entry) {
      if (Wants(entry)) return false;
      if (entry) entry->listed_ &= ~bit_;
      return true;
    });
  }

 private:
  bool Wants(const Ref<Component>& entry) const { return entry && entry->live_ && entry.Get()->*wanted_; }

  std::uint8_t bit_;
  bool Component::*wanted_;
  std::vector<Ref<Component>> entries_;
};

}  // namespace quillon
