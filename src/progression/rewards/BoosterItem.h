#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Gift.h"
#include "core/Prefab.h"
#include "core/sound/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace quillon {

class Image;
class Text;

/// How a reward cell flies. The times are shares of `timeShow`.
struct BoosterFlight {
  /// The cell flies under this node, so that it can outlive the screen that showed it.
  Ref<Node> myParent;
  /// To a target object only: the target bounces when the cell lands.
  bool isTar_DoLoop = false;
  Clip soundKey = "pick up";
  /// To a position only: the label shows this multiple of the count.
  int nux = 1;
  float timeShow = 1;
  /// A glow turns behind the cell.
  bool isLight = false;
  /// To a position only: the cell ends hidden instead of destroyed. A flight to an object always hides it.
  bool isNoKill = false;
  /// The cell swells, or shrinks, by this factor before it sets off.
  float scaleMulp = 1;
  Action callback_hide;        ///< At 0.16.
  Action callback_hide_time2;  ///< At 0.8, as it sets off.
  Action callback_reach;       ///< At 1.5, as it lands.
  Action callback_after;       ///< When the landing has played out.
};

/// The picture of one reward with its count, which can fly to where the reward goes.
///
/// It has two faces: the UI face sorts with the screen around it, the world face above every popup.
class BoosterItem : public Component {
 public:
  static constexpr Prefab kTemplate = "Prefabs/Popup/Item/BoosterItem";

  RewardType_In type = RewardType_In::Null;
  int count = 0;
  /// A landing credits `GameData::Count_Dialy` boosters of this kind.
  bool isNeed_BoosterCount = false;
  /// Sets itself up from `type` and `count` when created.
  bool isInit_BySelf = false;
  /// Tells `BoosterItemManager` of its flights.
  bool isNeed_Resiger = true;
  /// Keeps the idle effect.
  bool isPartSys = false;

  Ref<Node> particleSystem;
  /// The template of the burst at the landing.
  Prefab boosterPs = "Prefabs/Popup/Item/BoosterBurst";
  Ref<Node> Light;
  Ref<Image> Icon_Icon;
  Ref<Text> countText;
  Ref<Image> Icon_copy_Icon;
  Ref<Text> countText_copy;
  /// By `SlotOf`.
  std::vector<Sprite> sprites;

  /// The entry of `sprites` for a kind, or -1 for a kind that leaves the picture alone.
  static int SlotOf(RewardType_In kind);
  static constexpr int kGiftBoxSlot = 0;
  static constexpr int kSlotCount = 13;

  /// A `strCount` replaces the number; `onTop` shows the world face.
  void Init(RewardType_In kind, int amount, const std::string& strCount, bool onTop);
  /// The gift's one item without a number, or a box if it holds several.
  void Init(const DifGift_Data& dif_Gift);
  /// Keeps the picture and empties the labels.
  void Init_NoUI(RewardType_In kind, int amount);
  /// A new cell under `parent` that looks like this one and stands where it does. It credits nothing.
  BoosterItem& Copy(Node& parent) const;

  /// Flies to where the object stands now.
  void OnAchievementBoostersAdd(Ref<Node> tarTrs, BoosterFlight flight);
  /// Flies to a world position.
  void OnAchievementBoostersAdd(Vec3 tarPos, BoosterFlight flight);
  /// Flies to a world position, tells nobody, and is destroyed.
  void OnAchievementBoostersAdd_NoBack(Vec3 tarPos, Ref<Node> myParent, float timeShow, float scaleMulp);
  /// Shrinks away where it stands; the callback runs at once.
  void OnAchievementBoostersFade(Ref<Node> myParent, Clip soundKey, const Action& callback_after);

  /// Frame every flight: the cell turns to its world face and counts as flying, and then as finished.
  void OnBeforeAchievement();
  void OnAfterAchievement();

 private:
  void OnCreate() override;
  void OnDisable() override;

  void Store(RewardType_In kind, int amount);
  void ShowFace(bool world);
  void SetSlot(int slot);
  void SetLabel(const std::string& label);

  void TakeOff(Node& parent);
  Task FlyToObject(Ref<Node> target, BoosterFlight flight);
  Task FlyToPosition(Vec3 target, BoosterFlight flight);
  /// From the swell to the landing.
  Task Travel(Vec3 destination, BoosterFlight flight);
  void Credit() const;
  Node& Burst(Node& parent, Vec3 position) const;

  /// The local scale at take-off.
  Vec3 restScale_{1};
};

}  // namespace quillon
