#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/PlanPlayer.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/render/Text.h"

namespace quillon {
namespace {

/// Boils down, bit for bit, what the game has saved, where its random source stands, and every node.
class Fingerprint {
 public:
  explicit Fingerprint(const Engine& engine) {
    Random random = engine.platform().Rng();
    Add(random.Value());
    for (const auto& [key, value] : engine.platform().Prefs().All()) {
      Add(key);
      Add(value);
    }
    AddTree(engine.root());
  }
  std::size_t Value() const { return value_; }

 private:
  template <class T>
  void Add(const T& part) {
    value_ = value_ * 1000003 + std::hash<T>{}(part);
  }
  template <class Floats>
  void AddBits(const Floats& floats) {
    Add(std::string_view(reinterpret_cast<const char*>(&floats), sizeof floats));
  }
  void AddTree(const Node& node) {
    Add(node.name);
    if (!node.IsActive()) return;
    // Not the world matrix: reading that fills a cache, as drawing does, and would hide a fault that depends on it.
    AddBits(std::array{node.LocalPosition(), node.LocalScale()});
    AddBits(node.LocalRotation());
    AddBits(node.Size());
    for (const auto& component : node.Components()) {
      if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) AddBits(graphic->color);
      if (const auto* label = dynamic_cast<const Text*>(component.get())) Add(label->text);
    }
    for (const auto& child : node.Children()) AddTree(*child);
  }

  std::size_t value_ = 0;
};

/// The state after each tick from the splash screen through a level and home again.
std::vector<std::size_t> PlayThrough(std::uint64_t seed, bool drawn) {
  // A screen this small keeps the drawing cheap, and every graphic is still painted.
  Driver game({.device = {.seed = seed, .size = {54, 96}}});
  game.prefs().SetInt("Level", 6);
  game.prefs().SetInt("Level_Reward", 3);
  OffscreenSurface surface;
  std::vector<std::size_t> states;
  game.StepWith([&](Engine& engine) {
    engine.Tick();
    if (drawn) surface.Draw(engine);
    states.push_back(Fingerprint(engine).Value());
  });

  game.Launch();
  const auto playIsOffered = [&] {
    if (!game.Popups().empty()) game.Back();
    return std::ranges::count(game.Buttons(), "OnPlayClick") > 0;
  };
  game.Wait(10);
  EXPECT_TRUE(game.WaitUntil(playIsOffered));
  game.Press("OnPlayClick");
  Solve(game);
  Solve(game);
  EXPECT_TRUE(game.WaitUntil([&] { return game.Scene() == "Home"; }));
  game.Wait(3);
  EXPECT_EQ(game.ErrorCount(), 0);
  return states;
}

TEST(WholeGame, TheSameSeedAndTapsGiveTheSameStateTickForTickDrawnOrNot) {
  const auto unseen = PlayThrough(7, false);
  const auto drawn = PlayThrough(7, true);
  ASSERT_EQ(drawn.size(), unseen.size());
  const auto firstDifference = std::ranges::mismatch(drawn, unseen).in1 - drawn.begin();
  EXPECT_EQ(firstDifference, std::ssize(drawn));
  EXPECT_NE(PlayThrough(8, false).back(), unseen.back());
}

}  // namespace
}  // namespace quillon
