#pragma once

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/scene/Node.h"

namespace quillon {

/// Shows its node only in the developer test mode.
class TestObj : public Component {
 private:
  void OnCreate() override {
    EventManager::StartListening("TestModeChange", this, &TestObj::Follow);
    Follow();
  }
  void Follow() { node().SetActive(ShareClass::isTest()); }
};

}  // namespace quillon
