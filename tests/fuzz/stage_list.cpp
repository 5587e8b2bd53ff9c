// The list of teaching and daily stages.
#include "StageBounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  // The engine is built on the platform, so the platform comes first; both are made once and serve
  // all later inputs.
  static HeadlessPlatform platform;
  static Engine engine(platform);
  try {
    const std::vector<LevelData> list = LevelData::ParseList(fuzz::Text(data, size), "Level.json");
    // A list that parses must still hold the teaching stages; a StageError naming the file is the
    // other accepted outcome.
    fuzz::Expect(list.size() >= LevelData::kTeachingStages, "fewer stages than the teaching ones");
    for (const LevelData& stage : list) fuzz::ExpectPlayable(stage);
  } catch (const StageError& error) {
    fuzz::ExpectNamed(error, "Level.json");
  }
  return 0;
}
