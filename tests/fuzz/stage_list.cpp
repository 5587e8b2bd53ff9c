// The list of teaching and daily stages.
#include "StageBounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static const fuzz::Folder folder;
  fuzz::WithAsset game(folder, "Level.json", fuzz::Text(data, size));
  try {
    const std::vector<LevelData> list = LevelData::LoadList();
    fuzz::Expect(list.size() >= LevelData::kTeachingStages, "fewer stages than the teaching ones");
    for (const LevelData& stage : list) fuzz::ExpectPlayable(stage);
  } catch (const StageError& error) {
    fuzz::ExpectNamed(error, "Level.json");
  }
  return 0;
}
