/*
 * Keeps one shared material per path and reaches properties by name. Load looks in `loaded` first
 * and builds a material from PropertiesAt only on a miss; the getters and setters turn a name into
 * a pointer to a member and apply it to `properties`.
 */
#include "engine/render/Material.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/scene/PerRun.h"

namespace quillon {
namespace {

using Properties = Material::Properties;

// std::less<> lets Load search with a string_view without building a string.
auto& loaded = PerRun<std::map<std::string, MaterialPtr, std::less<>>>();

Properties PropertiesAt(std::string_view path) {
  if (path == "Material/Grey") return {.grey = 1};
  if (path == "Material/Additive") return {.additive = true};
  for (const char* plain :
       {"Material/Default", "Material/FlowLight", "Material/HDR", "Material/Reveal", "Material/Thread"}) {
    if (path == plain) return {};
  }
  throw std::runtime_error("missing material " + std::string(path));
}

float Properties::*FloatNamed(std::string_view name) {
  if (name == "_RunTime") return &Properties::runTime;
  // Both names reach the same field, so setting one changes what the other reads.
  if (name == "_Value" || name == "_Fade") return &Properties::reveal;
  if (name == "_Min") return &Properties::clip;
  if (name == "_Grey") return &Properties::grey;
  throw std::runtime_error("materials have no float " + std::string(name));
}

Color Properties::*ColorNamed(std::string_view name) {
  if (name == "_Color") return &Properties::color;
  throw std::runtime_error("materials have no colour " + std::string(name));
}

MaterialPtr Make(const Properties& properties) {
  auto material = std::make_shared<Material>();
  material->properties = properties;
  return material;
}

}  // namespace

MaterialPtr Material::Load(std::string_view path) {
  auto found = loaded.find(path);
  // An unknown path throws before anything is stored, so a failed load leaves no entry.
  if (found == loaded.end()) found = loaded.emplace(path, Make(PropertiesAt(path))).first;
  return found->second;
}

// The copy stays out of `loaded`, so later loads of the path do not return it.
MaterialPtr Material::Copy() const { return Make(properties); }

float Material::GetFloat(std::string_view name) const { return properties.*FloatNamed(name); }

void Material::SetFloat(std::string_view name, float value) { properties.*FloatNamed(name) = value; }

Color Material::GetColor(std::string_view name) const { return properties.*ColorNamed(name); }

void Material::SetColor(std::string_view name, Color value) { properties.*ColorNamed(name) = value; }

}  // namespace quillon
