/*
 * Keeps node builders in a map by path and runs one to build a node under a given parent. A second
 * builder for the same path throws, and so does a lookup of a path that was not added.
 */
#include "engine/scene/Templates.h"

#include "engine/Engine.h"

namespace quillon {

void Templates::Add(std::string path, Builder builder) {
  if (Contains(path)) throw std::logic_error("template \"" + path + "\" is registered twice");
  builders_.emplace(std::move(path), std::move(builder));
}

const Builder& Templates::Get(std::string_view path) const {
  const auto found = builders_.find(path);
  if (found == builders_.end()) throw std::runtime_error("missing template \"" + std::string(path) + "\"");
  return found->second;
}

std::vector<std::string> Templates::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(builders_.size());
  for (const auto& [path, builder] : builders_) paths.push_back(path);
  return paths;
}

void Templates::FinishEach(const Builder& finish) {
  for (auto& [path, builder] : builders_) {
    // The old builder moves into the wrapper, so after two calls the first finish runs before the
    // second.
    builder = [build = std::move(builder), finish](Node& root) {
      build(root);
      finish(root);
    };
  }
}

Node& Instantiate(std::string_view path, Node& parent) {
  // "Scenes/Main" gives the name "Main"; without a slash, npos + 1 wraps to 0 and the whole path
  // is the name.
  return parent.Build(std::string(path.substr(path.rfind('/') + 1)), Engine::Current().templates().Get(path));
}

}  // namespace quillon
