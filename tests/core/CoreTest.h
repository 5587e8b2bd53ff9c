#pragma once

#include <gmock/gmock.h>

#include "core/EventManager.h"
#include "core/analytics/ReportManager.h"
#include "support/EngineTest.h"

namespace quillon {

using testing::ElementsAre;
using testing::IsEmpty;

/// A bare engine, with ears on the bus and on the analytics service.
class CoreTest : public EngineTest {
 protected:
  /// Every raise of the event from now on adds its argument to the answered list.
  template <class T>
  std::vector<T>& Hear(const char* event) {
    auto heard = std::make_shared<std::vector<T>>();
    EventManager::StartListening(event, &ears_, [heard](T value) { heard->push_back(value); });
    return *heard;
  }
  int& Count(const char* event) {
    auto count = std::make_shared<int>(0);
    EventManager::StartListening(event, &ears_, [count] { ++*count; });
    return *count;
  }

  void StartAnalytics() {
    ReportManager::Instance().InitializeAnalytics();
    Ticks(1);
  }
  /// The analytics events since the last call, each as "name parameter value".
  std::vector<std::string> Reported() {
    std::vector<std::string> lines;
    for (const auto& events = platform.Analytics().Events(); reported_ < events.size(); ++reported_) {
      lines.push_back(events[reported_].name + " " + events[reported_].parameter + " " + events[reported_].value);
    }
    return lines;
  }

  void Enter(const std::string& scene, Builder builder) {
    engine.templates().Add("Scenes/" + scene, std::move(builder));
    engine.LoadScene(scene);
    Ticks(1);
  }

  Preferences& prefs = platform.Prefs();

 private:
  Object ears_;
  size_t reported_ = 0;
};

}  // namespace quillon
