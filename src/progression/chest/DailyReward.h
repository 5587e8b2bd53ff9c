#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"

namespace quillon {

class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;

/// A full-screen overlay in which a chest opens on coins and two boosters. A screen that offers it instantiates
/// "Prefabs/DailyReward" in front of everything, calls `Show`, and passes its back key on to `OnESCClick`.
class DailyReward : public Component {
 public:
  /// The coins, then the two boosters.
  static constexpr int kRewardCount = 3;
  template <class T>
  using PerReward = std::array<Ref<T>, kRewardCount>;

  Ref<CanvasGroup> canvasGroup;
  Ref<Image> blackMask;
  Ref<Button> claimBtn, continueBtn;

  /// The chest, its lid, and the effects of its opening.
  Ref<Node> root;
  Ref<Image> cap, boxLight, boxRing, maskLight;
  Ref<ParticleSystem> ps;

  PerReward<Image> icons;
  PerReward<Text> countText;
  PerReward<Node> lights, iconPs;
  /// A point that the icon's flight passes, where it lands, and where it leaves to.
  PerReward<Node> midPos, endPos, overPos;
  /// Undo, time, screwdriver and bomb.
  std::array<Sprite, 4> sprites;
  /// The eases of the icons' flights, the chest's rise and the lid's flight.
  Curve curve, boxCurve, capCurve;

  /// Draws the rewards and credits them at once, then opens the chest, which starts at that world position.
  void Show(Vec3 pos);

  /// Asks for the video that pays the rewards again.
  void OnClaimClick();
  void OnContinueClick();
  void OnESCClick() { OnContinueClick(); }

  /// Sends the icons away, then hides.
  void GetReward();
  void Hide();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRewardFinish();

  void DrawRewards();
  void Credit() const;
  void ResetStage();
  Task PlayOpening();
  void Glow();
  void BurstOpen();
  int AmountOf(int index) const { return index == 0 ? reward_[0] : 1; }
  /// The world position of a point of the overlay, so that flights fit the chest on every shape of screen.
  Vec3 WorldPoint(Vec2 point) const { return node().ToWorld(Vec3(point, 0)); }

  /// The number of coins, then the two kinds of booster as indices of `sprites`.
  std::array<int, kRewardCount> reward_{};
};

}  // namespace quillon
