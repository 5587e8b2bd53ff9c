/*
 * Fills the warning card from the coins and the streak at stake and flips it in over the regular
 * content. Whether the warning is still due is read from the card's own angle, so turning the card
 * away is enough to arm it again.
 */
#include "screens/level/Lose_InGameItem.h"

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "play/control/GameManagerBase.h"

namespace quillon {
namespace {

constexpr double kHalfFlipSeconds = 0.3;
/// Up to this angle the card counts as facing the player.
constexpr float kReadableDegrees = 30;

}  // namespace

bool Lose_InGameItem::Check() {
  const int coins = GameManagerBase::CoinsAtStake();
  const int streak = GameManagerBase::StreakAtStake();
  coinGo->SetActive(coins > 0);
  count_Coin->text = std::to_string(coins);
  corvicGo->SetActive(streak > 0);
  if (streak > 0) image_CorVic->sprite = corVicSprites.at(streak - 1);

  // Both resting poses, 90 and -90, are more than 30 degrees from 0; after a flip the card stands
  // at 0, and the answer is false.
  return (coins > 0 || streak > 0) && std::abs(DeltaDegrees(0, node().Euler().y)) > kReadableDegrees;
}

void Lose_InGameItem::LoseInGame_Anim() {
  // A tap during the flip must not start it over.
  if (tween::IsTweening(this)) return;
  Sequence(this)
      .Append(tween::LocalRotate(originInGame, {0, 90, 0}, kHalfFlipSeconds))
      .Append(tween::LocalRotate(node(), {0, 0, 0}, kHalfFlipSeconds));
}

void Lose_InGameItem::Reset_Object() { TurnAway(90); }

void Lose_InGameItem::LoseInGame_Init() { TurnAway(-90); }

void Lose_InGameItem::TurnAway(float degrees) {
  tween::Kill(this);
  originInGame->SetLocalRotation(kNoRotation);
  node().SetLocalEuler({0, degrees, 0});
}

}  // namespace quillon
