/*
 * Checks how board pictures are painted, shared and prepared ahead of play. The painter tests feed
 * BoardPainter tiny textures whose green values count their columns, so the greens of the result
 * tell which source column each pixel came from. The fixture tests then ask BlockImageManager for
 * pictures and compare texture pointers: the same pointer means a hit, a new one means the picture
 * was made again. GameManagerBase::InitTime serves as a second witness, because it grows with each
 * miss.
 */
#include "core/GameData.h"
#include "play/control/GameManagerBase.h"
#include "play/pieces/BlockImageManager.h"
#include "play/stage/LevelData.h"
#include "support/EngineTest.h"

namespace quillon {
namespace {

constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// One white row whose green counts the columns.
TexturePtr Ruler(int width) {
  Bitmap ruler(width, 1, kWhitePixel);
  for (int x = 0; x < width; ++x) ruler.At(x, 0).g = static_cast<std::uint8_t>(x);
  return Texture::Create(ruler);
}

TexturePtr Plain(int width, int height, Pixel fill = kWhitePixel) {
  return Texture::Create(Bitmap(width, height, fill));
}

std::vector<int> Greens(const Bitmap& picture) {
  std::vector<int> greens;
  for (const Pixel pixel : picture.pixels) greens.push_back(pixel.g);
  return greens;
}

TEST(BoardPainter, APlankKeepsItsEndsAtAnyLength) {
  // Only the middle gives way. At 1.5 the 8 columns become 12 and column 4 fills the extra room;
  // at 0.625 they become 5, and columns 3 to 5 drop out between the untouched ends.
  const auto stretched = [](float factor) {
    return Greens(BoardPainter::PaintAll({Ruler(8), Plain(1, 1), {factor, 1}, true}));
  };
  EXPECT_EQ(stretched(1), (std::vector{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(stretched(1.5f), (std::vector{0, 1, 2, 3, 4, 4, 4, 4, 4, 5, 6, 7}));
  EXPECT_EQ(stretched(0.625f), (std::vector{0, 1, 2, 6, 7}));
}

TEST(BoardPainter, TheGrainMirrorsOnceThenWrapsAndSparesTheEdge) {
  // An offset of 0.25 on a grain 4 wide is one column, so the row starts at 1 instead of 0.
  EXPECT_EQ(Greens(BoardPainter::PaintAll({Plain(12, 1), Ruler(4), {1, 1}, true, {0.25f, 0}})),
            (std::vector{1, 2, 3, 0, 3, 2, 1, 0, 3, 2, 1, 0}));
  // Neither a darker red nor a lower alpha may pick up the grain's 9s: both edge colours must come
  // out unchanged.
  for (const Pixel edge : {Pixel{102, 200, 200, 255}, Pixel{255, 200, 200, 178}}) {
    EXPECT_EQ(BoardPainter::PaintAll({Plain(1, 1, edge), Plain(1, 1, {9, 9, 9, 255}), {1, 1}, true}).At(0, 0), edge);
  }
}

class BlockImages : public EngineTest {
 protected:
  static TexturePtr Get(Vec3 scale, int layer) {
    return BlockImageManager::GetBlockImage("disc", {2, 2, 0}, scale, layer, Plain(20, 10), Plain(4, 4));
  }
  // The builder is called anew before each tick.
  void RunBuilder(double seconds) {
    for (int i = 0; i < TicksFor(seconds); ++i) {
      BlockImageManager::KeepBuilding(host);
      engine.Tick();
    }
  }

  Component& host = engine.persistent().Add<Component>();
};

TEST_F(BlockImages, AreSharedUntilTheCacheOverflows) {
  const TexturePtr first = Get(Vec3(1), 1);
  // The scale here is the next float above 1, so the lookup has to tolerate rounding noise.
  EXPECT_EQ(Get({1.0000001f, 1, 1}, 1), first);
  EXPECT_NE(Get(Vec3(1), 2), first);
  // The mirrored scale still gives a positive width: 20 * 1.5 = 30.
  EXPECT_EQ(Get({-1.5f, 1.5f, 1}, 1)->Pixels().width, 30);
  // Three pictures have been made so far: the first, the one for layer 2 and the stretched one.
  EXPECT_FLOAT_EQ(GameManagerBase::InitTime, 0.03f) << "each miss lengthens the wait before the intro";

  // Layers 3 to 100 add 98 pictures to those three, and at 101 nothing is dropped yet. One more
  // pushes out the first, although it was hit just before, so a hit does not renew its place.
  for (int layer = 3; layer < 101; ++layer) Get(Vec3(1), layer);
  EXPECT_EQ(Get(Vec3(1), 1), first);
  Get(Vec3(1), 101);
  EXPECT_NE(Get(Vec3(1), 1), first);
  EXPECT_EQ(BlockImageManager::blockImages.size(), 101);
}

TEST_F(BlockImages, TheBuilderPreparesTheNextSecondStageUnlessThePlayerGetsThereFirst) {
  platform.Prefs().SetInt("Level", 4);
  RunBuilder(1.2);
  // The level changes while the builder is at work, and no picture may remain once it has come to
  // stage 5.
  platform.Prefs().SetInt("Level", 5);
  while (BlockImageManager::Level_AllInit < 5) RunBuilder(0.1);
  EXPECT_TRUE(BlockImageManager::blockImages.empty());

  RunBuilder(120);
  // Two stages ahead of level 5.
  EXPECT_EQ(BlockImageManager::Level_AllInit, 7);
  for (const Config::Block& board : LevelData::Load(7).blocks) {
    BlockImageManager::GetBlockImage(board.name, {board.size, 0}, board.scale, board.layer, Plain(1, 1), Plain(1, 1));
  }
  // Still 0 means that every board of stage 7 was found ready. A single miss, from a name, size,
  // scale or layer that the builder took differently, would have raised it.
  EXPECT_EQ(GameManagerBase::InitTime, 0);
}

}  // namespace
}  // namespace quillon
