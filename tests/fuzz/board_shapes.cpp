// The board shapes of boards.json: a damaged entry is left out with a line that names the file.
#include "Fuzz.h"
#include "play/stage/BoardShape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static const fuzz::Folder folder;
  fuzz::WithAsset game(folder, "boards.json", fuzz::Text(data, size));
  for (const auto& [name, shape] : BoardShape::All()) {
    fuzz::Expect(shape.outline.size() >= 3 && shape.outline.size() <= 256, "an outline's corners: " + name);
    for (const Vec2 corner : shape.outline) {
      fuzz::Expect(std::isfinite(corner.x) && std::isfinite(corner.y), "a corner that is not a number: " + name);
    }
  }
  if (Engine::Current().ErrorCount() > 0) {
    fuzz::Expect(Engine::Current().LastError().starts_with("boards.json"), Engine::Current().LastError());
  }
  return 0;
}
