#pragma once

#include "play/stage/LevelData.h"
#include "stages/layout/Geometry.h"

namespace quillon::stages {

/// The wood that a board lays on the panel, before it is drilled.
class Footprint {
 public:
  explicit Footprint(const Config::Block& board);

  Point ToPanel(Point local) const { return centre_ + Turned(local * scale_, angle_); }
  Point ToLocal(Point point) const { return Turned(point - centre_, -angle_) / scale_; }
  const Points& Outline() const { return outline_; }

  /// Distance to the nearest edge: positive in the wood, negative beside it.
  float Depth(Point point) const;
  /// Whether a hole drilled here leaves wood all round it.
  bool CanDrill(Point point) const;
  /// Whether the two outlines overlap, or come closer than `gap`.
  bool Meets(const Footprint& other, float gap) const;

 private:
  Point centre_, scale_;
  float angle_;
  float cutOut_ = 0;
  float reach_ = 0;
  Points outline_;
};

}  // namespace quillon::stages
