#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

#include "engine/render/Sprite.h"
#include "engine/render/gl/PictureCache.h"
#include "support/EngineTest.h"

namespace quillon {
namespace {

using PictureReaders = EngineTest;

// The shipped backgrounds, the largest pictures the game reads ahead, are read side by side as a scene starts: each
// once, on several threads, with a picture that cannot be read left for later.
TEST_F(PictureReaders, ReadEachNewPictureOnceSideBySide) {
  std::atomic<int> reads = 0;
  std::mutex seenLock;
  std::set<std::thread::id> threads;
  std::vector<TexturePtr> textures;
  for (const std::string& file : platform.Files().List("Sprites/Background")) {
    const std::function<Bitmap()> read =
        Sprite::Load(std::string_view(file).substr(0, file.size() - 4)).texture->FileReader();
    ASSERT_TRUE(read) << file;
    textures.push_back(Texture::FromFile([&, read] {
      ++reads;
      const std::scoped_lock seen(seenLock);
      threads.insert(std::this_thread::get_id());
      return read();
    }));
  }
  ASSERT_GE(textures.size(), 6u);
  const TexturePtr unreadable = Texture::FromFile([]() -> Bitmap { throw std::runtime_error("not a picture"); });

  PictureCache cache;
  std::vector<TexturePtr> asked = textures;
  asked.push_back(textures.front());
  asked.push_back(unreadable);
  cache.Prepare(asked);
  cache.Prepare(textures);

  EXPECT_EQ(reads, static_cast<int>(textures.size()));
  for (const TexturePtr& texture : textures) EXPECT_FALSE(cache.IsUnread(*texture));
  EXPECT_TRUE(cache.IsUnread(*unreadable));
  if (std::thread::hardware_concurrency() > 1) EXPECT_GT(threads.size(), 1u);
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

}  // namespace
}  // namespace quillon
