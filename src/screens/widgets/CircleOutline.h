#pragma once

#include <algorithm>
#include "engine/render/Graphic.h"

namespace quillon {

/// Outlines the graphic on its node with rings of shadow copies behind it.
class CircleOutline : public VertexModifier {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  /// The radii of the outermost ring.
  Vec2 effectDistance{1, -1};

  int CircleCount() const { return circleCount_; }
  void SetCircleCount(int rings) { circleCount_ = std::max(rings, 1); }
  /// The copies on the innermost ring.
  int FirstSample() const { return firstSample_; }
  void SetFirstSample(int copies) { firstSample_ = std::max(copies, 2); }
  /// How many more each further ring has.
  int SampleIncrement() const { return sampleIncrement_; }
  void SetSampleIncrement(int copies) { sampleIncrement_ = std::max(copies, 1); }

  void ModifyMesh(Mesh& vertices) const override;

 private:
  void AppendShadow(Mesh& vertices, const Mesh& original, Vec2 offset) const;

  int circleCount_ = 2;
  int firstSample_ = 4;
  int sampleIncrement_ = 2;
};

}  // namespace quillon
