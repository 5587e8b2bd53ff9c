// A list of pictures, the avatars of Sprites2/HeadIconPreview.json: it always holds its count of pictures.
#include "Fuzz.h"
#include "core/GameData.h"
#include "screens/widgets/SpriteListAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static HeadlessPlatform platform;
  static Engine engine(platform);
  const SpriteListAsset list =
      SpriteListAsset::Parse(fuzz::Text(data, size), "Sprites2/HeadIconPreview.json", GameData::kHeadIconCount);
  fuzz::Expect(list.sprites.size() == GameData::kHeadIconCount, "a list of another count of pictures");
  return 0;
}
