#pragma once

#include <cstdint>

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Curve.h"

namespace quillon {

/// What a particle system emits. Lengths are in its node's units (canvas units under a canvas, else world units),
/// times in seconds and angles in degrees.
struct ParticleSettings {
  /// Each particle draws its own value between the two.
  struct Range {
    Range(float value) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}
    float min;
    float max;
  };
  /// Where particles start. From a ring they fly straight outwards.
  enum class Shape { Point, Disc, Ring, Box, Sprite };
  /// What becomes of the node once the last particle, also of the systems below it, has died.
  enum class Ending { Stay, Deactivate, Destroy };

  /// Each particle shows one of these; with none it is a square.
  std::vector<Sprite> sprites;

  /// Particles at the start of each round.
  int burst = 0;
  /// Particles a second throughout the round.
  float rate = 0;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  /// A loop starts as if it had long been running.
  bool prewarm = false;
  Range lifetime = 1;

  Shape shape = Shape::Point;
  /// The width and height of the disc, ring or box.
  Vec2 area{0};
  /// For `Shape::Sprite`: particles start on its solid pixels, at 100 of its units to one of the node's.
  Sprite shapeSprite;

  /// In the node's space.
  Vec3 direction{0, 1, 0};
  /// The full angle of the fan around the direction.
  float spread = 360;
  Range speed = 0;
  /// Downwards on the screen, however the node is turned.
  float gravity = 0;
  /// Speed falls by the factor e this many times a second.
  float drag = 0;

  /// The width; the height follows the sprite.
  Range size = 1;
  Range angle = 0;
  /// Degrees a second.
  Range spin = 0;
  /// Turns a second about an axis in the screen, like falling paper.
  Range flutter = 0;

  /// Each particle takes one of these, times the system's `color`.
  std::vector<Color> colors;
  /// The factor that its colour reaches as it dies.
  Color endTint = kWhite;
  /// Factors over a life that runs from 0 to 1.
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0.6f, 1}, {1, 0}};
  bool additive = false;

  /// Particles stay where they were born when the node moves on, and so leave a trail.
  bool worldSpace = false;
  /// Lengths are world units, whatever the scale of the node.
  bool ignoreScale = false;
  bool playOnEnable = true;
  Ending ending = Ending::Stay;
};

/// Sparks, dust and confetti; `color` is the start colour. Nothing is simulated: when a frame is drawn, each particle
/// is worked out from its number and its age, so a system costs nothing per tick and takes no random numbers.
class ParticleSystem : public Graphic {
 public:
  ParticleSettings settings;

  /// Starts afresh, with the systems below it. A running loop just goes on, and an inactive system does nothing.
  void Play();
  /// Emits no more, here and below; the particles in the air live on.
  void Stop();
  /// Whether it emits or may still have particles in the air.
  bool IsPlaying() const;

  void Paint(const PaintContext& context, Mesh& mesh) const override;
  Mat4 MeshToWorld() const override { return Mat4(1); }
  bool IsAdditive() const override { return settings.additive || Graphic::IsAdditive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  class Dice;

  void Begin();
  Task RecordTrail();
  Task AwaitEnding();
  /// Seconds since emission began.
  double Clock() const;
  /// The clock at which emission ends.
  double EmissionEnd() const;
  Vec2 OriginAt(double age) const;
  Vec2 StartOffset(Dice& dice) const;
  void AddParticle(const PaintContext& context, Mesh& mesh, std::uint64_t number, float age) const;

  std::optional<double> startedAt_;
  std::optional<double> stoppedAt_;
  std::uint64_t seed_ = 0;
  /// The node's world position in the latest ticks, newest first.
  std::vector<Vec2> trail_;
};

}  // namespace quillon
