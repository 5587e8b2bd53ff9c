#include "screens/widgets/TextGradient.h"

namespace quillon {

void TextGradient::ModifyMesh(Mesh& vertices) const {
  // By direction: which of a letter's vertices take the start colour, and which the end colour.
  static constexpr const char* kPatterns[] = {"SSEEES", "SEEESS", "SESSES", "ESEESE"};
  const char* pattern = kPatterns[static_cast<int>(direction)];
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].color = pattern[i % DefaultVertexNumPerFont] == 'S' ? startColor : endColor;
  }
}

}  // namespace quillon
