#pragma once

namespace quillon {

struct InputFrame;

/// What the engine knows of the device's ad library.
class AdService {
 public:
  virtual ~AdService() = default;
  /// True while a full-screen ad shows: the game is in the background, is drawn but not ticked, and gets no input.
  virtual bool CoversGame() const = 0;
  /// Called before every tick, also those that the game sits out. Keeps the ads' own nodes on top of the scene.
  virtual void Step(const InputFrame& input) = 0;
};

}  // namespace quillon
