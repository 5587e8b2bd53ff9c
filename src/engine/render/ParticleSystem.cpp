/*
 * Draws particles without storing any. Begin notes the start time and a fresh seed; Paint then
 * works out from the clock which particle numbers may be alive, and AddParticle derives the look
 * and place of one from its number and age. Dice built from the seed and the number repeat their
 * throws from frame to frame, so a particle moves smoothly. Stop only ends the emission, and
 * particles already out live on. In world space a task records where the node has been, so a
 * particle can start from where the node was at its birth.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/render/gl/PictureCache.h"

namespace quillon {
namespace {

using Shape = ParticleSettings::Shape;
using Ending = ParticleSettings::Ending;

constexpr float kTurn = glm::two_pi<float>();
constexpr int kTriesForASolidPixel = 16;
/// Keeps the numbers of burst particles apart from those of the steady stream.
constexpr std::uint64_t kFirstBurstNumber = 1ull << 40;

std::uint64_t& playCount = PerRun<std::uint64_t>(0);

Vec2 Turned(Vec2 v, float radians) {
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

}  // namespace

/// The same throws for the same particle in every frame (SplitMix64).
class ParticleSystem::Dice {
 public:
  // The seed is mixed before the number is added; otherwise particle 2 of play 1 would throw the
  // same as particle 1 of play 2.
  Dice(std::uint64_t seed, std::uint64_t number) : state_(Mixed(Mixed(seed) + number)) {}

  /// From 0 up to 1.
  float Next() { return static_cast<float>(Mixed(state_ += 0x9E3779B97F4A7C15) >> 40) / (1 << 24); }
  float In(ParticleSettings::Range range) { return std::lerp(range.min, range.max, Next()); }
  template <class T>
  const T* Pick(const std::vector<T>& choices) {
    // Next stays below 1, so the index stays below the size: 0.99 with 3 choices picks index 2.
    return choices.empty() ? nullptr : &choices[static_cast<std::size_t>(double(Next()) * choices.size())];
  }

 private:
  static std::uint64_t Mixed(std::uint64_t x) {
    x = (x ^ x >> 30) * 0xBF58476D1CE4E5B9;
    x = (x ^ x >> 27) * 0x94D049BB133111EB;
    return x ^ x >> 31;
  }

  std::uint64_t state_;
};

void ParticleSystem::Play() {
  for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) {
    const bool isLooping = system->settings.loop && system->startedAt_ && !system->stoppedAt_;
    if (system->IsActiveAndEnabled() && !isLooping) system->Begin();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) {
    // Counted from the start, like Clock, and below zero during the delay, in which case nothing
    // is emitted.
    if (system->startedAt_ && !system->stoppedAt_) system->stoppedAt_ = system->Clock();
  }
}

bool ParticleSystem::IsPlaying() const { return startedAt_ && Clock() < EmissionEnd() + settings.lifetime.max; }

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  startedAt_.reset();
  StopAllTasks();
}

void ParticleSystem::Begin() {
  const double headStart = settings.loop && settings.prewarm ? settings.lifetime.max : 0;
  // Prewarming moves the start back by the longest lifetime: with 3 seconds and no delay, Clock
  // reads 3 at once and the stream is already full.
  startedAt_ = Engine::Current().Time() + settings.delay - headStart;
  stoppedAt_.reset();
  seed_ = ++playCount;
  trail_.clear();
  // The tasks of the previous play must end first, or two recorders would fill the same trail.
  StopAllTasks();
  if (settings.worldSpace) Start(RecordTrail());
  if (settings.ending != Ending::Stay) Start(AwaitEnding());
}

Task ParticleSystem::RecordTrail() {
  // OriginAt reads an entry and the next older one, hence the room beyond the longest lifetime.
  const std::size_t longest = TicksFor(settings.lifetime.max) + 2;
  while (IsPlaying()) {
    // At the end of the tick, so that whoever made the node has placed it and the tweens have moved it.
    co_await EndOfFrame();
    trail_.insert(trail_.begin(), node().Position());
    if (trail_.size() > longest) trail_.pop_back();
    co_await NextFrame();
  }
}

Task ParticleSystem::AwaitEnding() {
  constexpr double kLookEvery = 0.1;
  do {
    co_await Seconds(kLookEvery);
  } while (IsPlaying() || std::ranges::any_of(node().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying));
  if (settings.ending == Ending::Destroy) {
    node().Destroy();
  } else {
    node().SetActive(false);
  }
}

double ParticleSystem::Clock() const { return Engine::Current().Time() - *startedAt_; }

double ParticleSystem::EmissionEnd() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const double natural = settings.loop ? kNever : settings.rate > 0 ? settings.duration : 0;
  return std::min(natural, stoppedAt_.value_or(kNever));
}

void ParticleSystem::Paint(const PaintContext& context, Mesh& mesh) const {
  if (!IsPlaying()) return;
  const double now = Clock();
  const double oldest = std::max(now - settings.lifetime.max, 0.0);
  const double newest = std::min(now, EmissionEnd());
  // Calls `emit` with the number and age of each event, of those `interval` apart, whose particles may be alive.
  const auto forEachAlive = [&](double interval, const auto& emit) {
    // At an interval of 0.5, now 5 and a longest lifetime of 1, n runs from 8 to 10, with ages 1,
    // 0.5 and 0.
    for (auto n = static_cast<std::uint64_t>(std::ceil(oldest / interval)); n * interval <= newest; ++n) {
      emit(n, static_cast<float>(now - n * interval));
    }
  };
  if (settings.rate > 0) {
    forEachAlive(1.0 / settings.rate, [&](std::uint64_t n, float age) { AddParticle(context, mesh, n, age); });
  }
  // The floor of one tick keeps a zero duration from giving a zero interval.
  forEachAlive(std::max(settings.duration, kTickSeconds), [&](std::uint64_t round, float age) {
    if (round > 0 && !settings.loop) return;
    for (int i = 0; i < settings.burst; ++i) {
      AddParticle(context, mesh, kFirstBurstNumber + round * settings.burst + i, age);
    }
  });
}

Vec2 ParticleSystem::OriginAt(double age) const {
  if (trail_.empty()) return node().Position();
  const double ticks = age * kTicksPerSecond;
  const auto at = [&](std::size_t index) { return trail_[std::min(index, trail_.size() - 1)]; };
  const auto index = static_cast<std::size_t>(ticks);
  // An age of 2.25 ticks lies a quarter of the way from entry 2 to entry 3; beyond the record the
  // oldest entry stands in.
  return glm::mix(at(index), at(index + 1), static_cast<float>(ticks - index));
}

Vec2 ParticleSystem::StartOffset(Dice& dice) const {
  Vec2 spot{dice.Next(), dice.Next()};
  switch (settings.shape) {
    case Shape::Point:
      return Vec2(0);
    case Shape::Disc:
      // The square root spreads particles evenly over the area; without it they would crowd at the
      // centre.
      return Turned({std::sqrt(spot.x), 0}, spot.y * kTurn) * settings.area * 0.5f;
    case Shape::Ring:
      return Turned({1, 0}, spot.y * kTurn) * settings.area * 0.5f;
    case Shape::Box:
      return (spot - 0.5f) * settings.area;
    case Shape::Sprite:
      break;
  }
  if (!settings.shapeSprite) return Vec2(0);
  const Bitmap& bitmap = settings.shapeSprite.texture->Pixels();
  for (int i = 0; i < kTriesForASolidPixel; ++i) {
    const auto row = static_cast<int>(double(spot.y) * bitmap.height);
    if (bitmap.At(static_cast<int>(double(spot.x) * bitmap.width), bitmap.height - 1 - row).a > 127) break;
    spot = Vec2{dice.Next(), dice.Next()};
  }
  return (spot - 0.5f) * settings.shapeSprite.size / Camera::kCanvasUnitsPerWorldUnit;
}

void ParticleSystem::AddParticle(const PaintContext& context, Mesh& mesh, std::uint64_t number, float age) const {
  // The order of the throws below is part of the result: a new one in the middle changes what
  // every later one yields.
  Dice dice(seed_, number);
  const float life = age / dice.In(settings.lifetime);
  // Written this way round, it also drops the NaN of age 0 over lifetime 0.
  if (!(life < 1)) return;

  const glm::mat3 axes = settings.ignoreScale ? glm::mat3_cast(node().Rotation()) : glm::mat3(node().WorldMatrix());
  const float unit = glm::length(axes[1]);
  const Vec2 offset = StartOffset(dice);
  const bool outwards = settings.shape == Shape::Ring && offset != Vec2(0);
  const float swerve = outwards ? 0 : glm::radians(settings.spread) * (dice.Next() - 0.5f);
  const Vec2 heading = Turned(axes * glm::normalize(outwards ? Vec3(offset, 0) : settings.direction), swerve);

  // Motion under a steady pull and a drag that grows with speed has a closed form.
  const float drag = settings.drag;
  // With drag the distance levels off at the speed divided by the drag: speed 4 and drag 2 end at
  // 2 lengths of `heading`. Zero is split off because both formulas divide by drag.
  const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  const Vec2 center = OriginAt(age) + Vec2(axes * Vec3(offset, 0)) + heading * dice.In(settings.speed) * coasted -
                      Vec2(0, settings.gravity * unit * fallen);

  const Sprite* sprite = dice.Pick(settings.sprites);
  const float width = dice.In(settings.size) * unit;
  const Vec2 fullSize(width, sprite ? width * sprite->size.y / sprite->size.x : width);
  Vec2 half = fullSize * 0.5f * settings.sizeOverLife.Evaluate(life);
  if (const float flutter = dice.In(settings.flutter); flutter != 0) {
    half.y *= std::cos((flutter * age + dice.Next()) * kTurn);
  }
  // Thrown in its own statement, because C++ does not fix which operand of a sum is evaluated
  // first.
  const float startAngle = dice.In(settings.angle);
  const float angle = glm::radians(startAngle + dice.In(settings.spin) * age);

  const Color* own = dice.Pick(settings.colors);
  Color tint = color * (own ? *own : kWhite) * glm::mix(kWhite, settings.endTint, life);
  tint.a *= settings.alphaOverLife.Evaluate(life);

  const Region region = sprite ? context.pictures.Picture(sprite->texture, fullSize * context.pixelsPerUnit, true)
                               : context.pictures.White();
  AddQuad(mesh, -half, half, tint, region);
  // Only the six vertices just added are turned about zero and moved to the centre.
  for (auto vertex = mesh.end() - kVerticesPerQuad; vertex != mesh.end(); ++vertex) {
    vertex->position = Vec3(center + Turned(vertex->position, angle), 0);
  }
}

}  // namespace quillon
