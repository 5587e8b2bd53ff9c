#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace quillon {

/// The builders of all scenes and object templates, by asset path. A scene's path is "Scenes/" and its name.
class Templates {
 public:
  void Add(std::string path, Builder builder);
  bool Contains(std::string_view path) const { return builders_.contains(path); }
  /// Throws, naming the path, when there is none.
  const Builder& Get(std::string_view path) const;
  std::vector<std::string> Paths() const;
  /// From now on every template registered so far runs `finish` on its root once its own builder is done.
  void FinishEach(const Builder& finish);

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

/// Builds the template as the last child of `parent`, named after the last part of its path.
Node& Instantiate(std::string_view path, Node& parent);

/// The same, answering the component on its root.
template <class T>
T& Instantiate(std::string_view path, Node& parent) {
  T* component = Instantiate(path, parent).Get<T>();
  if (!component) throw std::runtime_error("template \"" + std::string(path) + "\" lacks the component asked for");
  return *component;
}

}  // namespace quillon
