// The coins that a fallen board pays, one for each of its drilled holes.

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/Prefab.h"
#include "core/sound/SoundManager.h"
#include "core/util/ScriptExpand.h"
#include "engine/Engine.h"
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

/// Over the celebration's dimming, as a counter lifted for a reward is.
constexpr int kLiftedOrder = 101;
/// The longest that the coins of a board take from its fall to the counter: six coins, a fifth of a second apart,
/// each 1.6 s on its way.
constexpr double kLongestCoinFlight = 5 * 0.2 + 1.6;
/// Once the count is whole, a moment to read it before the counter leaves.
constexpr double kCountedPause = 0.3;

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

// The celebration opens before the last board's coins arrive: the counter stays for them, lifted with them over it,
// so that the player sees them land and be counted, and then leaves as the other bars did.
Task GameManagerBase::CountLastCoins() {
  baseGP->HideBarsButCoins();
  std::vector<Ref<Node>> lifted = Golds_Gos;
  lifted.emplace_back(baseGP->GoldsCounter);
  for (const Ref<Node>& node : lifted) ScriptExpand::Highlight(node, kLiftedOrder);
  const double end = Engine::Current().Time() + kLongestCoinFlight;
  while (shownGolds_ < Coin_In_Game && Engine::Current().Time() < end) co_await NextFrame();
  co_await Seconds(kCountedPause);
  for (const Ref<Node>& node : lifted) ScriptExpand::Nolight(node);
  baseGP->HideCoinBar();
}

void GameManagerBase::GoldsClear() {
  for (const auto& pile : std::exchange(Golds_Gos, {})) pile->Destroy();
  Gold_NowUse = 0;
  // The boards are rebuilt, and pay again as they fall.
  SetStageCoins(0);
}

}  // namespace quillon
