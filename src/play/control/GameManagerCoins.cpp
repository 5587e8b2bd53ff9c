// The coins that a fallen board pays, one for each of its drilled holes.

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/Prefab.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"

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
  levelGolds_ = Coin_In_Game = 0;
  ShowGolds(0);
  EventManager::StartListening("GoldAdd_Go", this, &GameManagerBase::AddGoldsGo);
  EventManager::StartListening("GoldAdd_Block", this, &GameManagerBase::OnBlockGoldAdd);
}

// Not a sum of the coins as they land: an undo brings a board back while its coins are still in the air, and a later
// move taken back must not take back coins that have landed since.
void GameManagerBase::RecountCoins() {
  int stageCoins = 0;
  for (const auto& block : baseGP->blocks) {
    // A bombed board pays nothing.
    if (block && !block->node().IsActive() && !block->byBomb) stageCoins += static_cast<int>(block->bholes.size());
  }
  SetStageCoins(stageCoins);
}

void GameManagerBase::SetStageCoins(int stageCoins) {
  Coin_In_Game = levelGolds_ + stageCoins;
  ShowGolds(std::min(shownGolds_, Coin_In_Game));
}

int GameManagerBase::CoinsAtStake() { return inPlay_ && inPlay_->PaysCoins() ? Coin_In_Game : 0; }

int GameManagerBase::StreakAtStake() { return inPlay_ ? ConseVic_Count : 0; }

// Added to what waits already, which a game left before the home screen banked it may have left there.
void GameManagerBase::KeepWonCoins() const {
  if (PaysCoins()) GameData::SetCoin_In_Game(GameData::Coin_In_Game() + Coin_In_Game);
}

void GameManagerBase::ShowGolds(int count) {
  shownGolds_ = count;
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
      // One of a board that an undo has brought back adds nothing.
      if (shownGolds_ >= Coin_In_Game) return;
      ShowGolds(shownGolds_ + 1);
      SoundManager::Instance()->PlayOneShot("CoinCollect");
      baseGP->GoldsPtcSysPlay();
    });
  });
}

void GameManagerBase::GoldsClear() {
  for (const auto& pile : std::exchange(Golds_Gos, {})) pile->Destroy();
  Gold_NowUse = 0;
  // The boards are rebuilt, and pay again as they fall.
  SetStageCoins(0);
}

}  // namespace quillon
