#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace quillon {

class Image;
class ParticleSystem;
class Text;

/// One reward slot of the daily challenge's clear popup: still to collect, or collected on an earlier try.
class DailyClearReward : public Component {
 public:
  Ref<Image> icon;
  /// The collected look, then the look of a reward still to collect.
  std::array<MaterialPtr, 2> materials;
  Ref<Node> light;
  /// The mark on a collected reward.
  Ref<Node> claimed;
  Ref<Text> countText;
  Ref<ParticleSystem> ps;
  /// The slot still pays.
  bool claim = true;

  /// Stores `claim` and shows the look that goes with it.
  void State(bool pays);
  void Claim() { ShowLook(true); }
  void Claimed() { ShowLook(false); }
  /// Plays the burst, if the slot pays.
  void Play();

 private:
  void ShowLook(bool toCollect);
};

}  // namespace quillon
