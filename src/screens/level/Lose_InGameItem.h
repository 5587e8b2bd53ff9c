#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace quillon {

class Image;
class Text;

/// The card that warns what leaving the level would cost: its coins and the win streak.
///
/// It and `originInGame` are the two faces of one flip; the one that does not show stands edge-on.
class Lose_InGameItem : public Component {
 public:
  Ref<Node> coinGo;
  Ref<Text> count_Coin;
  Ref<Node> corvicGo;
  Ref<Image> image_CorVic;
  /// The badges of the streaks 1 to 3.
  std::array<Sprite, 3> corVicSprites;
  /// The popup's regular content.
  Ref<Node> originInGame;

  /// Fills the card in. True if there is something to lose and the player has yet to see it.
  bool Check();
  /// Flips the card into view, in 0.6 s.
  void LoseInGame_Anim();
  /// Puts the regular content back at once.
  void Reset_Object();
  /// The pose before the first flip.
  void LoseInGame_Init();

 private:
  void TurnAway(float degrees);
};

}  // namespace quillon
