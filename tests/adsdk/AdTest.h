#pragma once

#include <chrono>
#include <future>
#include <thread>

#include "adsdk/ConfigUtilityClient.h"
#include "adsdk/standin/StandInAdLibrary.h"
#include "support/EngineTest.h"

namespace quillon {

/// The stand-in, counting how often the ads are created.
struct CountingLibrary : StandInAdLibrary {
  using StandInAdLibrary::StandInAdLibrary;

  void onCreate() override {
    ++creations;
    if (failsToCreate) throw std::runtime_error("out of ads");
    StandInAdLibrary::onCreate();
  }

  std::atomic<int> creations = 0;
  bool failsToCreate = false;
};

/// A client on a bare engine.
class AdTest : public EngineTest {
 protected:
  void Install(const StandInOptions& options) {
    client.reset();
    library = &platform.InstallAds<CountingLibrary>(options);
    client = std::make_unique<ConfigUtility::ConfigUtilityClient>();
    completions = 0;
  }

  void Initialize() {
    client->initialize(host, [this, mainThread = std::this_thread::get_id()] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++completions;
    });
  }

  /// Ticks, leaving other threads their turn, until the condition holds.
  bool TickUntil(const std::function<bool()>& condition) {
    for (int tick = 0; tick < 5000 && !condition(); ++tick) {
      engine.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }

  /// Returns when the UI thread has run all that was posted before.
  void DrainUiThread() {
    const auto reached = std::make_shared<std::promise<void>>();
    library->runOnUiThread([reached] { reached->set_value(); });
    reached->get_future().wait();
  }

  /// Keeps the UI thread busy until the answer goes out of scope or is fulfilled.
  [[nodiscard]] std::promise<void> StallUiThread() {
    std::promise<void> release;
    library->runOnUiThread([released = release.get_future().share()] { released.wait(); });
    return release;
  }

  /// Starts up and loads every kind of ad, however slowly the library's threads get their turn.
  void StartAndLoad(const StandInOptions& options) {
    Install(options);
    Initialize();
    Ticks(1);
    ASSERT_TRUE(TickUntil([&] {
      DrainUiThread();
      return completions == 1;
    }));
    client->ShowBanner(0, ConfigUtility::BannerPosition::Bottom);
    client->LoadInterstitial();
    client->LoadRewardVideo();
    DrainUiThread();
    Ticks(1);
  }

  Component& host = engine.persistent().Child().Add<Component>();
  CountingLibrary* library = nullptr;
  std::atomic<int> completions = 0;
  std::unique_ptr<ConfigUtility::ConfigUtilityClient> client;
};

}  // namespace quillon
