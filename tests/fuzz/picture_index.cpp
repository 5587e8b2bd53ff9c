// An index of the pictures, Index/*.json: an extra one, damaged, is refused with a line that names it.
#include "Fuzz.h"
#include "engine/render/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static const fuzz::Folder folder;
  const std::string path = "Index/zz.json";
  fuzz::WithAsset game(folder, path, fuzz::Text(data, size));
  try {
    fuzz::Expect(Sprite::Exists("Sprites/Background/0"), "a damaged index hides the shipped pictures");
  } catch (const std::exception& error) {
    fuzz::ExpectNamed(error, path);
  }
  return 0;
}
