#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.h"

namespace quillon {

class Engine;
class Renderer;

/// Draws frames without a display, at the camera's screen size or, given a window's size, in that window as the window
/// lays the screen out (centred, with black around). It starts OpenGL only for its first frame, and throws
/// if it cannot. One surface can serve one engine after another.
class OffscreenSurface {
 public:
  OffscreenSurface();
  ~OffscreenSurface();

  /// Draws a frame as the window does, and waits until it is finished.
  void Draw(const Engine& engine, glm::ivec2 window = {0, 0});
  /// Waits until all that has been drawn on the surface is finished.
  static void Finish();
  /// Draws a frame and reads it back.
  Bitmap Capture(const Engine& engine, glm::ivec2 window = {0, 0});
  /// Draws a frame into a PNG file. Throws if the file cannot be written.
  void SavePng(const Engine& engine, const std::string& file, glm::ivec2 window = {0, 0});

  /// For its figures, once a frame has been drawn.
  const Renderer& renderer() const;

 private:
  struct Context;

  std::unique_ptr<Context> context_;
};

}  // namespace quillon
