#pragma once

#include <filesystem>
#include <string>

#include "stages/layout/Geometry.h"

namespace quillon::stages {

/// A board shape of boards.json, as a stage designer sees it.
struct Shape {
  Point size;
  Points outline;
  Points drills;     ///< Good places for a screw.
  float axis = 90;   ///< Direction of the line of symmetry, in degrees.
  float cutOut = 0;  ///< Radius of the round opening in the middle.

  /// Reads the shapes; call it before any lookup.
  static void Load(const std::filesystem::path& file);
  /// Throws for an unknown name.
  static const Shape& Named(const std::string& name);
};

}  // namespace quillon::stages
