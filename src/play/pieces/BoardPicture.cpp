#include "play/pieces/BoardPicture.h"

#include "engine/scene/Node.h"

namespace quillon {

// Two faint copies of the picture, one further off than the other, pass for one soft shadow.
void BoardPicture::PaintBackdrop(const PaintContext& context, Mesh& mesh) const {
  constexpr Color kShade = Rgb(0x2c1406, 0.17f);
  for (const Vec3 drop : {Vec3(0.02f, -0.1f, 0), Vec3(0, -0.055f, 0)}) {
    const size_t first = mesh.size();
    Paint(context, mesh);
    const Vec3 shift = node().ToLocal(node().Position() + drop);
    for (size_t i = first; i < mesh.size(); ++i) {
      mesh[i].position += shift;
      mesh[i].color *= kShade;
    }
  }
}

}  // namespace quillon
