#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/render/CollectGraphics.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/PictureCache.h"
#include "engine/scene/Camera.h"

namespace quillon {
namespace {

constexpr float kInvisibleAlpha = 0.5f / 255;
constexpr double kShineSeconds = 0.9;
constexpr glm::vec4 kNoEffects{0, 1, 0, 0};
constexpr int kStencilValues = 255;
/// A plain colour over this share of the screen is worth a draw call of its own, with a shader that reads no texture.
constexpr float kLargeArea = 0.1f;

glm::vec4 EffectsOf(const Material::Properties& material, double time) {
  const double shine = (time - material.runTime) / kShineSeconds;
  return glm::clamp(glm::vec4(shine < 1 ? shine : 0, material.reveal, material.clip, material.grey), 0.0f, 1.0f);
}

Rect BoundsOf(const Mesh& mesh) {
  constexpr float kFar = std::numeric_limits<float>::max();
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  for (const Vertex& vertex : mesh) {
    bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
  }
  return bounds;
}

}  // namespace

struct Renderer::Device {
  explicit Device(const AssetFiles& files) : batcher(files) {}

  Batcher batcher;
  PictureCache pictures;
  /// The scene of the last frame.
  Ref<Node> scene;
};

/// Turns the graphics of one frame into batches.
class Renderer::Frame {
 public:
  Frame(Device& device, const Engine& engine, bool newScene)
      : newScene_(newScene),
        batcher_(device.batcher),
        pictures_(device.pictures),
        view_(engine.camera().ViewRect()),
        pixelsPerUnit_(engine.camera().ScreenSize().y / view_.Size().y),
        time_(engine.Time()) {}

  void AddAll(std::vector<PlacedGraphic> graphics) {
    ReadAhead();
    PrepareNewPictures(graphics);
    std::erase_if(graphics, [&](const PlacedGraphic& placed) {
      const auto* mask = dynamic_cast<const SpriteMask*>(placed.graphic);
      if (mask) masks_.push_back(placed);
      return mask != nullptr;
    });
    // A picture that cannot be read costs only its own graphic.
    for (const PlacedGraphic& placed : graphics) Engine::Guard([&] { Add(placed); });
  }

 private:
  /// At the largest size, and at their own on a canvas of the screen's size.
  void ReadAhead() {
    std::vector<std::pair<TexturePtr, Vec2>> ahead;
    for (const PicturesAhead* holder : PicturesAhead::All()) {
      for (const Sprite& sprite : holder->sprites) {
        ahead.emplace_back(sprite.texture, sprite.size * pixelsPerUnit_ / Camera::kCanvasUnitsPerWorldUnit);
      }
    }
    pictures_.ReadAhead(ahead);
  }

  /// Has the pictures that show for the first time read side by side. The first frame of a scene, which loads it,
  /// reads all that its graphics hold, so that those which grow or fade in later come without waiting.
  void PrepareNewPictures(const std::vector<PlacedGraphic>& graphics) {
    std::vector<TexturePtr> shown;
    for (const PlacedGraphic& placed : graphics) {
      const auto* image = dynamic_cast<const Image*>(placed.graphic);
      // Most frames show only pictures already read, which costs a look-up each.
      if (!image || !image->sprite || !pictures_.IsUnread(*image->sprite.texture)) continue;
      // Later, a picture read for a graphic that is not drawn, such as one still at scale 0, would be dropped
      // unseen, and read again in every frame until it shows.
      if (const std::optional<Rect> window = newScene_ ? view_ : WindowOf(placed);
          window && image->WorldBounds().Overlaps(*window)) {
        shown.push_back(image->sprite.texture);
      }
    }
    pictures_.Prepare(std::move(shown));
  }

  static Material::Properties MaterialOf(const Graphic& graphic) {
    return graphic.material ? graphic.material->properties : Material::Properties{};
  }

  /// Where the graphic may show, or none if it cannot show at all: it is see-through, hidden by its material,
  /// flattened to nothing, or clipped away.
  std::optional<Rect> WindowOf(const PlacedGraphic& placed) const {
    const Graphic& graphic = *placed.graphic;
    const Material::Properties material = MaterialOf(graphic);
    if (graphic.color.a * material.color.a * placed.alpha < kInvisibleAlpha || material.reveal <= 0 ||
        material.clip >= 1) {
      return std::nullopt;
    }
    const Mat4 world = graphic.MeshToWorld();
    if (!(std::abs(glm::determinant(glm::mat2(Vec2(world[0]), Vec2(world[1])))) > 0)) return std::nullopt;
    const Rect window =
        placed.clip ? Rect{glm::max(view_.min, placed.clip->min), glm::min(view_.max, placed.clip->max)} : view_;
    if (window.Size().x <= 0 || window.Size().y <= 0) return std::nullopt;
    return window;
  }

  void Add(const PlacedGraphic& placed) {
    const Graphic& graphic = *placed.graphic;
    const Material::Properties material = MaterialOf(graphic);
    const Color tint = material.color * Color(1, 1, 1, placed.alpha);
    const std::optional<Rect> window = WindowOf(placed);
    if (!window || !Build(placed, *window, shape_)) return;

    DrawState state;
    if (placed.clip) state.scissor = InPixels(*window);
    if (graphic.maskInteraction != MaskInteraction::None) {
      const bool inside = graphic.maskInteraction == MaskInteraction::VisibleInside;
      if (StampMasks(placed.order)) {
        state.stencil = inside ? DrawState::Stencil::Equal : DrawState::Stencil::NotEqual;
        state.stencilValue = stencilValue_;
      } else if (inside) {
        return;
      }
    }
    const bool additive = graphic.IsAdditive();
    if (const glm::vec4 effects = EffectsOf(material, time_); effects != kNoEffects) {
      state.shader = DrawState::kEffects;
      state.effects = effects;
    } else if (shape_.worldArea > kLargeArea * view_.Size().x * view_.Size().y) {
      Cheapen(state, additive ? 0 : tint.a);
    }
    Emit(shape_, state, tint, additive);
  }

  /// A graphic's mesh and where it goes.
  struct Shape {
    Mesh mesh;
    Rect bounds;
    glm::mat2 axes;
    Vec2 origin;
    float worldArea;
  };

  /// False if nothing of the graphic shows in `window`.
  bool Build(const PlacedGraphic& placed, const Rect& window, Shape& shape) {
    const Graphic& graphic = *placed.graphic;
    const Mat4 world = graphic.MeshToWorld();
    shape.axes = glm::mat2(Vec2(world[0]), Vec2(world[1]));
    shape.origin = Vec2(world[3]) + placed.shift;
    const float areaScale = std::abs(glm::determinant(shape.axes));
    // An image never leaves its bounds, so one that is out of sight need not even be decoded.
    if (!(areaScale > 0) || (dynamic_cast<const Image*>(&graphic) && !graphic.WorldBounds().Overlaps(window)))
      return false;

    const float scale = std::max(glm::length(shape.axes[0]), glm::length(shape.axes[1]));
    const float skew = std::abs(shape.axes[0].y) + std::abs(shape.axes[1].x);
    const PaintContext context{pictures_, scale * pixelsPerUnit_, skew > scale * 1e-3f};
    front_.clear();
    graphic.Paint(context, front_);
    if (front_.empty()) return false;
    for (const auto& component : graphic.node().Components()) {
      if (component.get() == &graphic || !component->IsActiveAndEnabled()) continue;
      if (const auto* modifier = dynamic_cast<const VertexModifier*>(component.get())) modifier->ModifyMesh(front_);
    }
    shape.mesh.clear();
    graphic.PaintBackdrop(context, shape.mesh);
    shape.mesh.insert(shape.mesh.end(), front_.begin(), front_.end());

    shape.bounds = BoundsOf(shape.mesh);
    const Vec2 size = shape.bounds.Size();
    shape.worldArea = size.x * size.y * areaScale;
    const Vec2 center = shape.origin + shape.axes * shape.bounds.Center();
    const Vec2 reach = (glm::abs(shape.axes[0]) * size.x + glm::abs(shape.axes[1]) * size.y) * 0.5f;
    return !shape.mesh.empty() && window.Overlaps({center - reach, center + reach});
  }

  /// Spares a large graphic the texture reads or the blending that it does not need.
  void Cheapen(DrawState& state, float alpha) {
    const Mesh& mesh = shape_.mesh;
    const Region white = pictures_.White();
    const bool isPlainColor = std::ranges::all_of(
        mesh, [&](const Vertex& vertex) { return vertex.page == white.page && vertex.uv == white.origin; });
    const bool isSolid = std::ranges::all_of(
        mesh, [&](const Vertex& vertex) { return vertex.color.a * alpha >= 1 && vertex.page == mesh.front().page; });
    if (isPlainColor) state.shader = DrawState::kFlat;
    state.blend = !(isSolid && (isPlainColor || pictures_.IsOpaque(mesh.front().page)));
  }

  /// Marks the masks that reach `order` with `stencilValue_`; false if there are none. Each set of masks takes a new
  /// value, which saves clearing the stencil in between.
  bool StampMasks(int order) {
    std::vector<const PlacedGraphic*> reaching;
    for (const PlacedGraphic& placed : masks_) {
      const auto& mask = static_cast<const SpriteMask&>(*placed.graphic);
      if (order > mask.backOrder && order <= mask.frontOrder) reaching.push_back(&placed);
    }
    if (reaching.empty()) return false;
    if (reaching == stamped_) return true;
    stamped_ = std::move(reaching);
    stencilValue_ = stencilValue_ % kStencilValues + 1;
    const DrawState state{
        .shader = DrawState::kMask, .stencil = DrawState::Stencil::Write, .stencilValue = stencilValue_};
    for (const PlacedGraphic* mask : stamped_) {
      if (Build(*mask, view_, maskShape_)) Emit(maskShape_, state, kWhite, false);
    }
    return true;
  }

  void Emit(const Shape& shape, DrawState state, Color tint, bool additive) {
    const Vec2 toScreen = 2.0f / view_.Size();
    const Vec2 toPlace = 1.0f / glm::max(shape.bounds.Size(), Vec2(1e-6f));
    for (const Vertex& vertex : shape.mesh) {
      if (vertex.page != state.page) {
        state.page = vertex.page;
        batcher_.SetState(state);
      }
      const Vec2 local = vertex.position;
      const Color color = vertex.color * tint;
      const float alpha = std::clamp(color.a, 0.0f, 1.0f);
      batcher_.Add({(shape.origin + shape.axes * local - view_.Center()) * toScreen, vertex.uv,
                    Color(Vec3(color) * alpha, additive ? 0 : alpha), (local - shape.bounds.min) * toPlace});
    }
  }

  glm::ivec4 InPixels(const Rect& world) const {
    const glm::ivec2 min = glm::round((world.min - view_.min) * pixelsPerUnit_);
    const glm::ivec2 max = glm::round((world.max - view_.min) * pixelsPerUnit_);
    return {min, max - min};
  }

  const bool newScene_;
  Batcher& batcher_;
  PictureCache& pictures_;
  const Rect view_;
  const float pixelsPerUnit_;
  const double time_;

  std::vector<PlacedGraphic> masks_;
  std::vector<const PlacedGraphic*> stamped_;
  int stencilValue_ = 0;
  Shape shape_;
  Shape maskShape_;
  Mesh front_;
};

Renderer::Renderer(const AssetFiles& files) : device_(std::make_unique<Device>(files)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const Engine& engine, glm::ivec2 origin) {
  device_->pictures.BeginFrame();
  device_->batcher.Reset();
  const bool newScene = device_->scene != &engine.scene();
  device_->scene = &engine.scene();
  Frame(*device_, engine, newScene).AddAll(CollectGraphics(engine));
  Batcher::Clear();
  drawCalls_ = device_->batcher.Submit(origin, engine.camera().ScreenSize());
}

std::size_t Renderer::TextureBytes() const { return device_->pictures.Bytes(); }

}  // namespace quillon
