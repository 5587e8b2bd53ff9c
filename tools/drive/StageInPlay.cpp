/*
 * Finds the stage in play, taps its holes and describes it as JSON. The controller is looked up
 * afresh on each call, while the holes and the counters come from static members of GamePanelBase
 * and GameManagerBase. Nothing is kept here between calls, so an answer holds only until the game
 * next ticks or is tapped.
 */
#include "drive/StageInPlay.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"

namespace quillon {

GameManagerBase* PlayController(Driver& driver) {
  // It stands just below the scene's root, so the whole stage need not be searched.
  for (const auto& root : driver.engine().scene().Children()) {
    for (const auto& child : root->Children()) {
      if (auto* controller = child->Get<GameManagerBase>()) return controller;
    }
  }
  return nullptr;
}

void TapHole(Driver& driver, int index) {
  const auto& holes = GamePanelBase::holes;
  // The index is checked before the element is touched, and an empty slot within the range is
  // refused like an index outside it.
  if (index < 0 || index >= std::ssize(holes) || !holes[index]) {
    throw std::runtime_error("there is no hole " + std::to_string(index) + " in play");
  }
  driver.TapWorld(holes[index]->node().Position());
}

nlohmann::ordered_json StageState(Driver& driver) {
  using Json = nlohmann::ordered_json;
  const GameManagerBase& controller = *PlayController(driver);
  Json holes = Json::array(), boards = Json::array();
  // Written in the order of the panel's own list, so a hole's place in the array is the index that
  // TapHole and a Move use.
  for (const auto& hole : GamePanelBase::holes) {
    const Vec2 at = driver.ToPixels(hole->node().Position());
    holes.push_back({{"x", at.x},
                     {"y", at.y},
                     {"screw", hole->hasScrew},
                     {"locked", hole->hasRewardLock()},
                     {"covered", hole->wasHide}});
  }
  for (const auto& block : controller.baseGP->blocks) {
    // Unlike the holes, which are given in pixels, boards are given by their local position, so
    // the two cannot be compared directly.
    const Vec3 at = block->node().LocalPosition();
    boards.push_back({{"x", at.x},
                      {"y", at.y},
                      {"angle", block->Angle()},
                      {"pins", block->holes.size()},
                      {"active", block->node().IsActive()}});
  }
  // The mask of a booster mode bars moves, but not the tap that aims the booster.
  const bool busy = GameManagerBase::IsInBoosterMode() ? controller.gameover || GameManagerBase::gameAnimShow
                                                       : controller.RefusesTaps();
  // Being ordered JSON, the answer keeps its members in the order written here.
  return {{"level", GameManagerBase::level},
          {"target", GameManagerBase::target},
          {"completeCount", GameManagerBase::completeCount},
          {"countDown", GameManagerBase::countDown},
          {"gameover", controller.gameover},
          {"busy", busy},
          {"holes", holes},
          {"boards", boards}};
}

}  // namespace quillon
