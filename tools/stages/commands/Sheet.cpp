#include <fmt/format.h>

#include <fstream>

#include "engine/render/OffscreenSurface.h"
#include "stages/commands/Commands.h"

namespace quillon::stages {
namespace {

constexpr glm::ivec2 kScreen{324, 576};
/// The rows of the screen from the level's name down to the foot of the panel.
constexpr int kTop = 10, kHeight = 472;

}  // namespace

bool DrawSheet(const Batch& batch, const std::string& file) {
  const int count = std::ssize(batch.stages);
  // An even number of columns keeps the two stages of a level side by side.
  const int columns = std::min(count, 2 * static_cast<int>(std::ceil(std::sqrt(count * 0.5))));
  Bitmap sheet(columns * kScreen.x, (count + columns - 1) / columns * kHeight, {255, 255, 255, 255});
  OffscreenSurface surface;
  for (int i = 0; i < count; ++i) {
    Trial trial(batch.library.VenueOf(batch.stages[i]), {}, kScreen);
    trial.driver().Wait(1.5);  // The transition opens and the bars slide in.
    const Bitmap frame = surface.Capture(trial.driver().engine());
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kScreen.x; ++x) {
        sheet.At(i % columns * kScreen.x + x, i / columns * kHeight + y) = frame.At(x, kTop + y);
      }
    }
  }
  if (!(std::ofstream(file, std::ios::binary) << sheet.ToPng()).flush())
    throw std::runtime_error("cannot write " + file);
  fmt::print("{} stages drawn\n", count);
  return true;
}

}  // namespace quillon::stages
