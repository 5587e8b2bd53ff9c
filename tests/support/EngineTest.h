#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

namespace quillon {

/// A bare engine on a headless device. A callback that throws fails the test, unless `expectedErrors` allows for it.
class EngineTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(engine.ErrorCount(), expectedErrors) << engine.LastError(); }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) engine.Tick();
  }
  void Run(double seconds) { Ticks(TicksFor(seconds)); }

  HeadlessPlatform platform;
  Engine engine{platform};
  int expectedErrors = 0;
};

}  // namespace quillon
