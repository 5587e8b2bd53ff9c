#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Math.h"

namespace quillon {

class AssetFiles;

/// Everything about a draw call but its triangles.
struct DrawState {
  enum Shader { kPlain, kFlat, kEffects, kMask, kShaderCount };
  enum class Stencil { Off, Write, Equal, NotEqual };

  Shader shader = kPlain;
  unsigned page = 0;
  bool blend = true;
  Stencil stencil = Stencil::Off;
  int stencilValue = 0;
  /// Left, bottom, width and height in pixels.
  std::optional<glm::ivec4> scissor;
  /// Shine, reveal, clip and grey, for the effects shader.
  glm::vec4 effects{0};

  bool operator==(const DrawState&) const = default;
};

/// Gathers a frame's triangles and sends them in one buffer, with one draw call for each run of equal state.
class Batcher {
 public:
  struct Vertex {
    Vec2 position;  ///< From -1 to 1 across the screen.
    Vec2 uv;
    Color color;  ///< Premultiplied.
    Vec2 place;   ///< From 0 to 1 across the graphic.
  };

  /// Throws if a shader is missing or does not compile.
  explicit Batcher(const AssetFiles& files);
  ~Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  /// Drops what has been gathered.
  void Reset();
  /// The state for the vertices that follow.
  void SetState(const DrawState& state);
  void Add(const Vertex& vertex) { vertices_.push_back(vertex); }
  /// Makes the bound framebuffer black and its stencil 0.
  static void Clear();
  /// Draws what has been gathered into the bound framebuffer, and answers the number of draw calls.
  int Submit(glm::ivec2 origin, glm::ivec2 size);

 private:
  struct Batch {
    DrawState state;
    int first;
  };

  void Apply(const DrawState& state, glm::ivec2 origin) const;

  std::array<unsigned, DrawState::kShaderCount> programs_{};
  int effectsUniform_ = 0;
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace quillon
