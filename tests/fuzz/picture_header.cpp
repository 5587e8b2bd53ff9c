// A picture file in place of the first background, whose index entry says 1440x2520.
#include "Fuzz.h"
#include "engine/render/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static const fuzz::Folder folder;
  const std::string path = "Sprites/Background/0";
  fuzz::WithAsset game(folder, path + ".png", fuzz::Text(data, size));
  try {
    const Bitmap& pixels = Sprite::Load(path).texture->Pixels();
    fuzz::Expect(pixels.width <= 1440 && pixels.height <= 2520, "a picture larger than its index entry");
  } catch (const std::runtime_error& error) {
    fuzz::ExpectNamed(error, path);
  }
  return 0;
}
