// The coins that a fallen board pays, one for each of its drilled holes.

#include "core/EventManager.h"
#include "core/Prefab.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"

namespace quillon {
namespace {

/// The coins line up from where the board fell, kept in view, towards the middle.
float CoinX(float boardX, int coin) {
  const float edge = GamePanelBase::limitX;
  const float first = std::abs(boardX) > edge ? std::copysign(edge - 0.5f, boardX) : boardX;
  return first + static_cast<float>(boardX <= 0 ? coin : -coin);
}

}  // namespace

void GameManagerBase::InitGold() {
  SetGolds(0);
  EventManager::StartListening("GoldAdd_Go", this, &GameManagerBase::AddGoldsGo);
  EventManager::StartListening("GoldAdd_Block", this, &GameManagerBase::OnBlockGoldAdd);
}

void GameManagerBase::SetGolds(int count) {
  Coin_In_Game = count;
  goldsCountText->text = std::to_string(count);
}

void GameManagerBase::AddGoldsGo() {
  // Not in the counter's bar: the coins fly on when a win hides it.
  Node& pile = Instantiate(Prefab("Prefabs/Dialy/Coins"), baseGP->node());
  pile.SetSiblingIndex(0);
  Golds_Gos.emplace_back(pile);
}

void GameManagerBase::OnBlockGoldAdd(int bholesCount, float tBlockPosX) {
  Start(CompleteGold(bholesCount, tBlockPosX));
}

Task GameManagerBase::CompleteGold(int bholesCount, float tBlockPosX) {
  const Ref<Node> pile = Golds_Gos.at(Gold_NowUse++);
  coinsInFlight += bholesCount;
  for (int i = 0; i < bholesCount && pile; ++i) {
    FlyGold(pile->ChildAt(i % pile->ChildCount()), CoinX(tBlockPosX, i));
    co_await Seconds(0.2);
  }
}

void GameManagerBase::FlyGold(Node& coin, float x) {
  coin.SetActive(true);
  coin.SetPosition({x, GamePanelBase::bottomY, 0});
  tween::MoveY(coin, GamePanelBase::bottomY / 2, 0.6).OnComplete(this, [this, &coin] {
    coin.SetActive(true);
    tween::Move(coin, GoldsCountTrs->Position(), 1).SetEase(Ease::InBack, 1).OnComplete(this, [this, &coin] {
      coin.SetActive(false);
      --coinsInFlight;
      SetGolds(Coin_In_Game + 1);
      SoundManager::Instance()->PlayOneShot("CoinCollect");
      baseGP->GoldsPtcSysPlay();
    });
  });
}

void GameManagerBase::GoldsClear() {
  for (const auto& pile : std::exchange(Golds_Gos, {})) pile->Destroy();
  coinsInFlight = 0;
  Gold_NowUse = 0;
}

}  // namespace quillon
