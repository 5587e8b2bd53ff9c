#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace quillon {

/// Below this share of its size, lettering that has shrunk to fit is too small to read.
inline constexpr float kReadableShare = 0.6f;

/// What is wrong with the label as it stands: it leaves its box, has shrunk below a readable size, or has a letter
/// that the font lacks. Empty when nothing is.
inline std::string FitFault(const Text& label) {
  std::string fault;
  if (label.Overflows()) fault = "leaves its box";
  if (label.FittedFontSize() < kReadableShare * label.fontSize) {
    fault = fmt::format("shrinks to {:.0f}% of its size", 100 * label.FittedFontSize() / label.fontSize);
  }
  if (label.HasMissingGlyph()) fault = "has a letter that the font lacks";
  if (label.text == "Not Found") fault = "names a key that is missing";
  if (fault.empty()) return fault;
  const Vec2 box = label.node().Size();
  return fmt::format("\"{}\" in {:.0f} x {:.0f} at {:.0f} {}", label.text, box.x, box.y, label.fontSize, fault);
}

}  // namespace quillon
