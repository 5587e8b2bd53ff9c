// A stage file, as the play scene reads it.
#include "StageBounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static HeadlessPlatform platform;
  static Engine engine(platform);
  const std::string path = "Level/Level_0.json";
  try {
    fuzz::ExpectPlayable(LevelData::Parse(fuzz::Text(data, size), path));
  } catch (const StageError& error) {
    fuzz::ExpectNamed(error, path);
  }
  return 0;
}
