#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <memory>

namespace quillon {

class AssetFiles;
class Engine;

/// Draws the scene graph through the camera, reading state and never changing it. An OpenGL ES 3 context must be
/// current for as long as the renderer lives, and the framebuffer needs 8 stencil bits.
class Renderer {
 public:
  explicit Renderer(const AssetFiles& files);
  ~Renderer();

  /// Draws the camera's screen into the bound framebuffer, with its lower left corner at `origin` and black around it.
  void Draw(const Engine& engine, glm::ivec2 origin = {0, 0});

  /// Of the last frame.
  int DrawCalls() const { return drawCalls_; }
  /// The memory held for textures, beside the atlas.
  std::size_t TextureBytes() const;

 private:
  class Frame;
  struct Device;

  std::unique_ptr<Device> device_;
  int drawCalls_ = 0;
};

}  // namespace quillon
