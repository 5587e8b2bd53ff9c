#pragma once

#include <string>
#include <vector>

#include "core/Gift.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace quillon {

/// A reward's icon and count, for a list in which nothing flies.
class RewardIconItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> count;
  /// By the value of `RewardType_In`.
  std::vector<Sprite> sprites;

  void Init(RewardType_In rewardType_In, int amount) {
    icon->sprite = sprites.at(static_cast<std::size_t>(rewardType_In));
    count->text = "x" + std::to_string(amount);
  }
};

}  // namespace quillon
