#pragma once

#include "engine/render/Graphic.h"

namespace quillon {

/// Paints each letter of the text on its node in two colours.
class TextGradient : public VertexModifier {
 public:
  enum class GradientDirection { Vertical, Horizontal, LeftUpToRightDown, LeftDownToRightUp };
  static constexpr int DefaultVertexNumPerFont = kVerticesPerQuad;

  Color startColor = kWhite;
  Color endColor = kBlack;
  GradientDirection direction = GradientDirection::Vertical;

  void ModifyMesh(Mesh& vertices) const override;
};

}  // namespace quillon
