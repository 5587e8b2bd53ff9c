/*
 * Keeps the board shapes in one map for the whole program, filled by `Load` and read through
 * `Named`.
 */
#include "stages/layout/Shape.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace quillon::stages {
namespace {

std::map<std::string, Shape> shapes;

Point ReadPoint(const nlohmann::json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

}  // namespace

void Shape::Load(const std::filesystem::path& file) {
  const auto records = nlohmann::json::parse(std::ifstream(file));
  for (const auto& [name, record] : records.items()) {
    // A missing size, outline or drill list throws, while axis and opening have defaults.
    Shape shape{ReadPoint(record.at("size")), {}, {}, record.value("axis", 90.f), record.value("cutOut", 0.f)};
    for (const auto& point : record.at("outline")) shape.outline.push_back(ReadPoint(point));
    for (const auto& point : record.at("drills")) shape.drills.push_back(ReadPoint(point));
    shapes[name] = std::move(shape);
  }
}

const Shape& Shape::Named(const std::string& name) {
  const auto found = shapes.find(name);
  if (found == shapes.end()) throw std::runtime_error("unknown board shape \"" + name + "\"");
  // The reference outlives later loads, since map nodes do not move, but reloading the same name
  // overwrites what it refers to.
  return found->second;
}

}  // namespace quillon::stages
