#pragma once

#include <vector>

#include "core/Gift.h"
#include "engine/scene/Node.h"

namespace quillon {

class CorVic;
class LevelItemController;
class LevelTraskController;
class ScrollRect;

/// The level map: nine coming levels, the current one and the last two won. It hands out the gift of a level that has
/// just been reached. Whatever a hand-out pays, it pays in the tick in which it marks the gift as taken.
class LevelScrollController : public Component {
 public:
  /// The nodes count from the top.
  static constexpr int kCurrent = 9, kPrevious = 10, kNodeCount = 12;

  std::vector<Ref<LevelItemController>> ItemContr;
  /// Piece i leads into node i.
  std::vector<Ref<LevelTraskController>> TraskContr;
  /// At its lower end, the previous node stands where the current one stands at rest.
  Ref<ScrollRect> myScroller;
  /// The height from one node to the next.
  float nodePitch = 0;
  Ref<CorVic> convicBtn;
  Ref<Node> playBtn, themeBtn;
  int GameLevelMax = 3399;

  void Init();
  /// Whether a gift was pending when the map was laid out.
  bool isHaveReward() const { return difGift_Data_ != nullptr; }
  /// Marks the last level as won, banks its coins, moves on to the new one and hands out its gift.
  void Unlock_Level(float showTime) { Start(Unlock(showTime / 4)); }
  void Get_Reward();

 private:
  void OnFrame() override;

  LevelItemController& Current() const { return *ItemContr[kCurrent]; }
  float RestPosition() const;
  Task Unlock(float beat);
  void BankLevelCoins();
  void GiveBooster();
  void GiveWinStreak();
  Task OpenBox();
  Task PresentSkin(bool outright);

  const DifGift_Data* difGift_Data_ = nullptr;
};

}  // namespace quillon
