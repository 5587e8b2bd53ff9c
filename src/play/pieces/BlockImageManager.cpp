/*
 * Paints board pictures and keeps them in a bounded cache, keyed by name, size, scale and layer.
 * GetBlockImage returns the cached texture, or registers a new one whose painting is deferred.
 * PreRenderStage takes the same route for a whole stage and asks for the pixels at once.
 * KeepBuilding starts a background task that paints the boards of a later stage in small slices,
 * with waits between them, and adds the finished pictures to the same cache, where GetBlockImage
 * can find them.
 */
#include "play/pieces/BlockImageManager.h"

#include "core/Device.h"
#include "core/GameData.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "play/control/GameManagerBase.h"
#include "play/stage/BoardShape.h"
#include "play/stage/LevelData.h"

namespace quillon {
namespace {

constexpr int kPixelsPerSlice = 400;
/// What the plank's base picture shows.
constexpr Vec2 kPlankSize{4.2f, 0.9f};

TexturePtr FindCached(const BlockImageData& wanted) {
  // Sizes and scales match when they are less than 0.00001 apart, as the limit applies to the
  // squared distance.
  const auto same = [](Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; };
  for (const BlockImageData& entry : BlockImageManager::blockImages) {
    if (entry.layer == wanted.layer && entry.name == wanted.name && same(entry.size, wanted.size) &&
        same(entry.scale, wanted.scale)) {
      return entry.texture;
    }
  }
  return nullptr;
}

// A plank is fitted by size, 2.1 by 0.9 giving the factor (0.5, 1), and other shapes by scale. The
// grain starts at a random point, so two paintings of the same board can differ.
BoardPainter::Order OrderFor(const BlockImageData& image, TexturePtr base, TexturePtr grain) {
  if (!base) throw std::runtime_error("Texture is null: " + image.name);
  const bool isPlank = image.name == BoardShape::kBar;
  return {.base = std::move(base),
          .grain = std::move(grain),
          .factor = isPlank ? Vec2(image.size) / kPlankSize : Vec2(image.scale),
          .isPlank = isPlank,
          .grainStart = {device::Rng().Value(), device::Rng().Value()}};
}

TexturePtr BaseOf(const Config::Block& board) { return Sprite::Load(BoardShape::PicturePath(board.name)).texture; }
TexturePtr GrainOf(const Config::Block& board) { return BoardShape::Tint(board.layer); }

/// None for a stage that cannot be read, which is reported if and when it is played.
std::vector<Config::Block> BoardsOf(int stage) {
  try {
    return LevelData::Load(stage).blocks;
  } catch (const StageError& error) {
    Log::Debug("{}", error.what());
    return {};
  }
}

}  // namespace

TexturePtr BlockImageManager::GetBlockImage(const std::string& dataName, Vec3 dataSize, Vec3 dataScale, int dataLayer,
                                            const TexturePtr& myImage, const TexturePtr& image_texture) {
  BlockImageData image{dataName, dataSize, dataScale, dataLayer};
  if (TexturePtr cached = FindCached(image)) {
    Log::Debug("寻找到了正确的板子");
    return cached;
  }
  Log::Debug("??只能当场合成板子");
  GameManagerBase::InitTime += 0.01f;
  // OrderFor runs now, so a null base throws here; the painting itself is left to the deferred
  // texture.
  image.texture =
      Texture::Deferred([order = OrderFor(image, myImage, image_texture)] { return BoardPainter::PaintAll(order); });
  blockImages_Add(image);
  return image.texture;
}

void BlockImageManager::blockImages_Add(BlockImageData blockImage) {
  // Drops the entry that was added first; a cache hit does not renew an entry's place.
  if (blockImages.size() >= kCapacity) blockImages.pop_front();
  blockImages.push_back(std::move(blockImage));
}

Task BlockImageManager::PreRenderStage(int stage) {
  for (const Config::Block& board : BoardsOf(stage)) {
    GetBlockImage(board.name, {board.size, 0}, board.scale, board.layer, BaseOf(board), GrainOf(board))->Pixels();
    co_await Seconds(0.01);
    Log::Debug("载入中");
  }
}

void BlockImageManager::KeepBuilding(Component& host) {
  if (!isOpenCreateBlocksIE) host.Start(OnCreateBlocksIE());
}

Task BlockImageManager::OnCreateBlocksIE() {
  isOpenCreateBlocksIE = true;
  co_await Seconds(1);
  // Picks the next odd stage beyond the current level: levels 7 and 8 both give 9.
  const int stage = GameData::Level() + (GameData::Level() % 2 == 0 ? 1 : 2);
  if (stage > Level_AllInit && stage < GameData::kStageCount) {
    co_await BuildStage(stage);
    Level_AllInit = stage;
  }
  // KeepBuilding can start another task only after this.
  isOpenCreateBlocksIE = false;
}

Task BlockImageManager::BuildStage(int stage) {
  const std::vector<Config::Block> boards = BoardsOf(stage);
  Log::Debug("BlockImageManager {}新数据levelData.blocks{}", stage, boards.size());
  for (const Config::Block& board : boards) {
    BlockImageData image{board.name, {board.size, 0}, board.scale, board.layer};
    if (FindCached(image)) {
      Log::Debug("BlockImageManager寻找到了正确的板子");
      continue;
    }
    Log::Debug("BlockImageManager只能当场合成板子");
    if (board.name != BoardShape::kBar) Log::Debug("BlockImageManager Texture is Other");
    const TexturePtr grain = GrainOf(board);
    Log::Debug("BlockImageManager {}x{}个像素 ", grain->Pixels().width, grain->Pixels().height);
    BoardPainter painter(OrderFor(image, BaseOf(board), grain));
    while (painter.Paint(kPixelsPerSlice)) {
      Log::Debug("BlockImageManager 完成 {}个像素 ", kPixelsPerSlice);
      co_await Seconds(0.01);
    }
    Log::Debug("{}BlockImageManager 合成了一块来自 {}关的板子", GameData::Level(), stage);
    if (GameData::Level() >= stage) break;  // The player got there first.
    // Added only when fully painted, so a lookup cannot find a picture that is still in progress.
    image.texture = Texture::Create(painter.TakePicture());
    blockImages_Add(std::move(image));
  }
  Log::Debug("BlockImageManager Level {}共{}快板子合成完成", stage, boards.size());
}

}  // namespace quillon
