// The wood colours of tints.json: what is damaged falls back to plain wood, with a line that names the file.
#include "Fuzz.h"
#include "play/stage/BoardShape.h"
#include "play/stage/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static const fuzz::Folder folder;
  fuzz::WithAsset game(folder, "tints.json", fuzz::Text(data, size));
  for (int layer = 0; layer < Config::Block::kLayerCount; ++layer) {
    fuzz::Expect(BoardShape::Tint(layer) != nullptr, "no grain for a layer");
  }
  if (Engine::Current().ErrorCount() > 0) {
    fuzz::Expect(Engine::Current().LastError().starts_with("tints.json"), Engine::Current().LastError());
  }
  return 0;
}
