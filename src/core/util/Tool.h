#pragma once

#include "engine/render/Bitmap.h"

namespace quillon::Tool {

/// Maps `t` linearly from [a, b] to [c, d], without clamping.
constexpr float Remap(float a, float b, float c, float d, float t) { return (d - c) * ((t - a) / (b - a)) + c; }

/// A resampled copy of the picture.
inline Bitmap ScaleTexture(const Bitmap& sourceTexture, int scaledWidth, int scaledHeight) {
  return sourceTexture.Scaled(scaledWidth, scaledHeight);
}

}  // namespace quillon::Tool
