#pragma once

#include <deque>
#include <string>

#include "core/Singleton.h"
#include "engine/scene/Component.h"
#include "play/pieces/BoardPainter.h"

namespace quillon {

/// A board's picture, with what it was made for.
struct BlockImageData {
  std::string name;
  Vec3 size;
  Vec3 scale;
  int layer;
  TexturePtr texture;
};

/// Makes the boards' pictures, keeps the latest, and paints those of the coming stage in the background.
class BlockImageManager : public Singleton<BlockImageManager> {
 public:
  static constexpr size_t kCapacity = 101;

  /// Oldest first.
  inline static auto& blockImages = PerRun<std::deque<BlockImageData>>();
  /// The background builder is running.
  inline static bool& isOpenCreateBlocksIE = PerRun(false);
  /// The highest stage that the background builder has finished or given up.
  inline static int& Level_AllInit = PerRun(-1);

  /// From the cache, or else a new picture, whose pixels are painted when they are first needed.
  static TexturePtr GetBlockImage(const std::string& dataName, Vec3 dataSize, Vec3 dataScale, int dataLayer,
                                  const TexturePtr& myImage, const TexturePtr& image_texture);
  static void blockImages_Add(BlockImageData blockImage);

  /// Paints a stage's boards into the cache, one a frame.
  static Task PreRenderStage(int stage);
  /// Starts the background builder on `host`, unless it is running.
  static void KeepBuilding(Component& host);
  /// One run of the background builder: after a second, it paints the next second stage, in small slices.
  static Task OnCreateBlocksIE();
  static bool openCreateBlocksIE() { return isOpenCreateBlocksIE; }
  static int counter(int x, int width) { return BoardPainter::Mirrored(x, width); }

 private:
  static Task BuildStage(int stage);
};

}  // namespace quillon
