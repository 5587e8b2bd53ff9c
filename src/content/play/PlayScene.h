#pragma once

#include <initializer_list>

#include "content/kit/Screen.h"
#include "core/PropType.h"
#include "play/control/GameManagerBase.h"
#include "play/control/PlaySceneCtrl.h"
#include "play/panel/GamePanelBase.h"

/// The parts of the scenes in which a stage is played. The panel's node is the display: a column as wide as the
/// reference canvas, from the banner up to the top of the screen.
namespace quillon::kit {

/// The height of the coin counter, the title and the pause button, from the top of the display.
inline constexpr float kTopRow = -122;
/// The same for the row below, where the clock is.
inline constexpr float kSecondRow = -252;
/// Where the level's coins are counted, and how wide that counter is.
inline constexpr Vec2 kCoinBarPlace{-385, kTopRow};
inline constexpr float kCoinBarWidth = 236;

void AddPlayBasics(Node& root, const ScreenParts& screen, PlaySceneCtrl& scene, GameManagerBase& controller,
                   GamePanelBase& panel);

/// Builds what all of them have: the backdrop, the wooden panel, the coin counter, the pause button, the hint strips,
/// the effects and the transition.
template <class Scene, class Controller, class Panel>
struct PlayScene {
  explicit PlayScene(Node& root)
      : screen(Screen(root)),
        scene(root.Add<Scene>()),
        // The panel first: in every tick it decides whether the controller may take a tap.
        panel(screen.panel.Child("Display").Add<Panel>()),
        controller(root.Child("Controller").Add<Controller>()) {
    AddPlayBasics(root, screen, scene, controller, panel);
  }

  ScreenParts screen;
  Scene& scene;
  Panel& panel;
  Controller& controller;
};

/// An empty bar at that height from the top, which slides in and out with the others.
Node& TopBar(GamePanelBase& panel, float x, float y);

/// The bar of booster buttons. The reset booster needs a controller that answers "ResetByTool".
Node& BoosterBar(GamePanelBase& panel, std::initializer_list<PropType> boosters);

}  // namespace quillon::kit
