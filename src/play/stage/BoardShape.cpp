#include "play/stage/BoardShape.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

auto& shapes = PerRun<std::map<std::string, BoardShape>>();

BoardShape::Type TypeNamed(const std::string& name) {
  using enum BoardShape::Type;
  return name == "polygon" ? polygon : name == "circle" ? circle : name == "bar" ? bar : None;
}

}  // namespace

const std::map<std::string, BoardShape>& BoardShape::All() {
  if (!shapes.empty()) return shapes;
  const auto file = nlohmann::json::parse(Engine::Current().platform().Files().ReadText("boards.json"));
  for (const auto& [name, entry] : file.items()) {
    BoardShape& shape = shapes[name];
    shape.type = TypeNamed(entry.at("shapeType"));
    for (const auto& point : entry.at("outline"))
      shape.outline.emplace_back(point[0].get<float>(), point[1].get<float>());
  }
  return shapes;
}

}  // namespace quillon
