#pragma once

#include "core/Gift.h"
#include "engine/scene/Node.h"

namespace quillon {

class Image;
class ParticleSystem;

/// The preview of one skin, on the level map and in the skin gift popup.
class SkinItem : public Component {
 public:
  struct Flight {
    /// The cell flies as its child, and so outlives the popup that it came from.
    Ref<Node> myParent;
    bool isLight = false;
    float scaleMulp = 1;
    /// After 0.16 s, as the cell leaves, as it lands, and after the target's bounce.
    Action callback_hide, callback_hide_time2, callback_reach, callback_after;
  };

  /// One of the kinds in `skins`, and the skin's index within it.
  int TypeHere = 0;
  int IndexHere = 0;
  /// The preview in front of everything, and the same in the layer of the screen around it.
  Ref<Image> Icon, Icon_copy;
  Ref<ParticleSystem> myPartSys;
  /// The puff where the cell lands.
  Builder cloudPs;
  Ref<Node> Light;

  void Init(bool onTop, int type, int index, bool isShowPart);
  /// Shows the skin that a fixed skin gift stands for.
  void Init(RewardType_In type, bool isShowPart);
  /// The player owns the skin from now on.
  void UnlockMe() const;

  /// Flies to the target, which bounces; the cell ends there.
  void OnAchievementSkinUnlock(Node& tarTrs, Flight flight) { Start(Fly(tarTrs, std::move(flight))); }
  /// Rises and fades. Calls the first callback at once, and the second as the cell ends.
  void OnAchievementFade(Node& myParent, const Action& callback1, Action callback2);

 private:
  void ShowOnTop(bool onTop);
  Task Fly(Ref<Node> tarTrs, Flight flight);
};

}  // namespace quillon
