// A list of pictures, the avatars of Sprites2/HeadIconPreview.json: it always holds its count of pictures.
#include "Fuzz.h"
#include "core/GameData.h"
#include "screens/widgets/SpriteListAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static const fuzz::Folder folder;
  const std::string path = "Sprites2/HeadIconPreview";
  fuzz::WithAsset game(folder, path + ".json", fuzz::Text(data, size));
  const SpriteListAsset list = SpriteListAsset::Load(path, GameData::kHeadIconCount);
  fuzz::Expect(list.sprites.size() == GameData::kHeadIconCount, "a list of another count of pictures");
  return 0;
}
