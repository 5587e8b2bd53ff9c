/*
 * Runs the game through scripted play and returns what each run cost as named figures. Most
 * measures hand the playthrough a step function that does the ticking itself and samples on the
 * way, so it has to be set before the calls that it should observe. Ticks and drawing are divided
 * by a baseline taken in the same run, which takes out much of the machine's own speed, while the
 * other measures give plain times or memory. Each run ends with a check for errors, so a game
 * whose callbacks threw gives an exception and no figure.
 */
#include "bench/Measures.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/Playthrough.h"
#include "bench/Statistics.h"
#include "core/EventManager.h"
#include "core/GameHooks.h"
#include "drive/PlanPlayer.h"
#include "drive/StageInPlay.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/Batcher.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/BlockImageManager.h"

namespace quillon::bench {
namespace {

constexpr glm::ivec2 kSmallScreen{540, 960};
constexpr glm::ivec2 kFullScreen{1080, 1920};
constexpr double kTickAllowanceMs = 0.020;

/// One half-clear texture over the whole screen, texel for pixel, with no clearing and no scene to walk.
class BlendedScreen {
 public:
  BlendedScreen(const AssetFiles& files, glm::ivec2 size) : size_(size), batcher_(files), texture_(size.x, size.y) {
    // An alpha of 128 out of 255 means that each pixel has to be mixed with what is already there,
    // not just overwritten.
    const Region region = texture_.Put(Bitmap(size.x, size.y, {40, 80, 120, 128}), 0, 0, 0);
    batcher_.SetState({.page = region.page});
    // Doubling and subtracting one takes the corners of the unit square to clip space, 0 to -1 and
    // 1 to 1, so the quad fills the viewport.
    for (const Vec2 corner : kQuadCorners) batcher_.Add({corner * 2.0f - 1.0f, region.At(corner), kWhite, corner});
  }

  void Draw() {
    batcher_.Submit({0, 0}, size_);
    OffscreenSurface::Finish();
  }

 private:
  glm::ivec2 size_;
  Batcher batcher_;
  GlTexture texture_;
};

struct Drawing {
  double ratio = 0;
  int calls = 0;
};

/// A minute of the game left on its home screen, from a save at level 20 with that sign-in day.
double MinuteAtHomeMs(const std::string& signInDay) {
  Driver game({});
  // Stage 38 is the first of the two in level 20 (2 * 20 - 2). The save must be written before
  // `Launch`, and a reward mark of 20 says that this level's gift is taken.
  game.prefs().SetInt("Level", 38);
  game.prefs().SetInt("Level_Reward", 20);
  game.prefs().SetString("DailySignInTime", signInDay);
  game.Launch();
  if (!game.WaitUntil([&] { return game.Scene() == "Home"; }, 30))
    throw std::runtime_error("the home screen never came");
  // Only the waiting is timed. The launch and the way to the home screen stay out of the figure.
  const double took = MillisecondsOf([&] { game.Wait(60); });
  if (game.ErrorCount() > 0) throw std::runtime_error("a callback threw: " + game.engine().LastError());
  return took;
}

Drawing DrawingAt(glm::ivec2 screen, const Setup& setup) {
  constexpr int kTicksBetweenSamples = 10;
  Playthrough playthrough(setup.stage, screen);
  playthrough.ReachStage();
  OffscreenSurface surface;
  // This draw comes before the sampling, so the cost of drawing the stage for the first time stays
  // out of the medians.
  surface.Draw(playthrough.game().engine());
  BlendedScreen baseline(playthrough.game().platform().Files(), screen);

  std::vector<double> frames, baselines;
  int calls = 0;
  playthrough.game().StepWith([&](Engine& engine) {
    engine.Tick();
    if (engine.TickCount() % kTicksBetweenSamples != 0 || !playthrough.IsMidPlay()) return;
    // The game and the baseline are drawn back to back, so that a change in the machine's load
    // falls on both alike.
    frames.push_back(MillisecondsOf([&] { surface.Draw(engine); }));
    baselines.push_back(MillisecondsOf([&] { baseline.Draw(); }));
    calls = std::max(calls, surface.renderer().DrawCalls());
  });
  Solve(playthrough.game());
  playthrough.CheckSound();
  if (setup.explain) {
    fmt::print(stderr, "{}x{}: {} frames of {:.2f} ms against {:.2f} ms, at most {} calls\n", screen.x, screen.y,
               frames.size(), Median(frames), Median(baselines), calls);
  }
  // Medians keep a few disturbed frames from moving the ratio: 3 ms against 2 ms gives 1.5. The
  // calls are the highest count seen, as a single heavy frame matters there.
  return {Median(frames) / Median(baselines), calls};
}

struct Frame {
  double ms = 0;
  bool loadsScene = false;
  std::string account;
};

// Joins the whole seconds and the nanoseconds: 2 s and 500,000,000 ns make 2500 ms.
double ProcessorMs(clockid_t clock) {
  timespec used{};
  clock_gettime(clock, &used);
  return 1e3 * static_cast<double>(used.tv_sec) + 1e-6 * static_cast<double>(used.tv_nsec);
}

/// The processor times in the account tell a frame that is slow from one that waited for a busy machine.
Frame RunFrame(Driver& game, OffscreenSurface& surface) {
  Engine& engine = game.engine();
  // A `Ref` turns empty once its node is destroyed. Taken before the tick and looked at after it,
  // it tells whether the tick replaced the scene.
  const Ref<Node> scene = engine.scene();
  // Both clocks only count up, so the account prints differences. A frame of 50 ms with 5 ms
  // worked in all spent most of its time waiting.
  const double own = ProcessorMs(CLOCK_THREAD_CPUTIME_ID), all = ProcessorMs(CLOCK_PROCESS_CPUTIME_ID);
  const double ms = MillisecondsOf([&] {
    engine.Tick();
    surface.Draw(engine);
  });
  return {ms, !scene,
          fmt::format("{:6.1f} ms, working {:5.1f} in this thread and {:5.1f} in all, at tick {} {} {}{}", ms,
                      ProcessorMs(CLOCK_THREAD_CPUTIME_ID) - own, ProcessorMs(CLOCK_PROCESS_CPUTIME_ID) - all,
                      engine.TickCount(), scene ? "in" : "loading", game.Scene(),
                      game.Popups().empty() ? "" : ", " + game.Popups().back())};
}

double PeakResidentMib() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The number is read only after its label has matched. It is in KiB, so 204800 gives 200 MiB,
    // and a missing label or number ends in the exception below.
    if (double kib = 0; word == "VmHWM:" && status >> kib) return kib / 1024;
  }
  throw std::runtime_error("the system does not tell the peak of resident memory");
}

}  // namespace

Figures MeasureTicks(const Setup& setup) {
  Playthrough playthrough(setup.stage, kFullScreen);
  playthrough.ReachStage();
  double whole = 0, solver = 0;
  int ticks = 0;
  playthrough.game().StepWith([&](Engine& engine) {
    const double took = MillisecondsOf([&] { engine.Tick(); });
    // The check follows the tick, so a tick counts if a board is moving at its end. Whole and
    // solver time are summed over the same ticks.
    if (!playthrough.IsMidPlay()) return;
    whole += took;
    solver += PhysicsWorld::Current().SolverMilliseconds();
    ++ticks;
  });
  Solve(playthrough.game());
  playthrough.CheckSound();
  // Without this the ratio would be zero divided by zero.
  if (ticks == 0) throw std::runtime_error("no board ever moved");
  if (setup.explain) {
    fmt::print(stderr, "{} ticks of {:.1f} µs, {:.1f} µs in Box2D\n", ticks, 1000 * whole / ticks,
               1000 * solver / ticks);
  }
  // For 1000 ticks of 60 ms in all, 30 ms of them in the solver, this is 60 / (30 + 20) = 1.2.
  return {{"tick_ratio", whole / (solver + ticks * kTickAllowanceMs)}};
}

Figures MeasureDrawing(const Setup& setup) {
  const Drawing small = DrawingAt(kSmallScreen, setup);
  const Drawing full = DrawingAt(kFullScreen, setup);
  // Each maximum is taken by itself, so the ratio and the calls may come from different screen
  // sizes.
  return {{"draw_ratio", std::max(small.ratio, full.ratio)}, {"draw_calls", std::max(small.calls, full.calls)}};
}

Figures MeasureFrames(const Setup& setup) {
  Playthrough playthrough(setup.stage, kSmallScreen);
  OffscreenSurface surface;
  std::vector<double> times;
  // Set before `ReachStage`, which launches the game, so that the splash screen is sampled too.
  playthrough.game().StepWith([&](Engine&) {
    const Frame frame = RunFrame(playthrough.game(), surface);
    if (!frame.loadsScene) times.push_back(frame.ms);
    if (setup.explain) fmt::print(stderr, "{}\n", frame.account);
  });
  playthrough.ReachStage();
  playthrough.FinishLevel();
  playthrough.CheckSound();
  // The quantile at 1 is the slowest frame. At 0.99, about 10 frames in 1000 are slower.
  return {{"frame_p99_ms", Quantile(times, 0.99)}, {"frame_max_ms", Quantile(times, 1)}};
}

Figures MeasureFirstFrame(const Setup& setup) {
  Playthrough playthrough(setup.stage, kFullScreen);
  OffscreenSurface surface;
  playthrough.game().Launch();
  surface.Draw(playthrough.game().engine());
  // Read before `CheckSound`, and counted from before the process began, so loading the program
  // and building the playthrough are included.
  const double took = NowMs() - setup.startedMs;
  playthrough.CheckSound();
  return {{"first_frame_ms", took}};
}

Figures MeasureStageBuild(const Setup& setup) {
  Playthrough playthrough(setup.stage, kFullScreen);
  // With nothing drawn and nothing painted ahead, no picture is decoded on the way.
  playthrough.game().StepWith([](Engine& engine) {
    GameHooks::preRenderStage = nullptr;
    GameHooks::keepBuildingBoards = nullptr;
    engine.Tick();
  });
  playthrough.ReachStage();
  // Boards painted on the way here would otherwise be reused, and their painting would be missing
  // from the time.
  BlockImageManager::blockImages.clear();

  const auto& boards = PlayController(playthrough.game())->baseGP->blocks;
  const Ref<Block> former = boards.front();
  const double took = MillisecondsOf([&] {
    EventManager::TriggerEvent("ResetLevel");
    // The old first board must be gone as well, because the old boards could satisfy the test for
    // holes before the rebuilding starts.
    if (!playthrough.game().WaitUntil([&] { return !former && !boards.back()->bholes.empty(); })) {
      throw std::runtime_error("the stage was not built again");
    }
    // Nothing is drawn in this run, so asking for the pixels is what brings the painting into the
    // timed span.
    for (const Ref<Block>& board : boards) board->sr->sprite.texture->Pixels();
  });
  playthrough.CheckSound();
  return {{"stage_build_ms", took}};
}

Figures MeasureSavedDay(const Setup& setup) {
  const double normal = MinuteAtHomeMs("14:1:2027");
  // 1 << 20 is 1,048,576 digits. Each call builds a game of its own, so the two saves do not mix.
  const double longDay = MinuteAtHomeMs(std::string(1 << 20, '7'));
  if (setup.explain)
    fmt::print(stderr, "a minute at home: {:.0f} ms, {:.0f} ms with a 1 MB sign-in day\n", normal, longDay);
  return {{"minute_ms", normal}, {"minute_long_day_ms", longDay}};
}

Figures MeasureMemory(const Setup& setup) {
  // Whatever stays on screen for a twentieth of a second is drawn, and so is held in memory.
  constexpr int kTicksBetweenFrames = 3;
  Playthrough playthrough(setup.stage, kFullScreen);
  OffscreenSurface surface;
  playthrough.game().StepWith([&](Engine& engine) {
    engine.Tick();
    if (engine.TickCount() % kTicksBetweenFrames == 0) surface.Draw(engine);
  });
  playthrough.ReachStage();
  playthrough.FinishLevel();
  playthrough.CheckSound();
  // The system keeps this as a high-water mark for the whole process, so reading it once at the
  // end is enough, but anything run earlier in the process counts too.
  return {{"peak_mib", PeakResidentMib()}};
}

}  // namespace quillon::bench
