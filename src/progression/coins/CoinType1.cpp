/*
 * Keeps the number on the coin counter in step with the saved coins while prices drain and coins
 * fly. `showNum_` is the final total, `shown_` is what the text says now, and `toTake_` is what
 * running countdowns have yet to subtract. Spending and landing coins both change `shown_` by
 * differences, so they can overlap. The events that drive this are heard just while the component
 * is enabled.
 */
#include "progression/coins/CoinType1.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/app/InvokeManager.h"
#include "core/popup/PopupManager.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "progression/coins/FlyCoin.h"

namespace quillon {
namespace {

// Used for a temporary lift; a counter with `onTop` set takes the higher order below and keeps it.
constexpr int kLiftedOrder = 101;
constexpr int kOnTopOrder = 999;
/// How long a price takes to leave the counter.
constexpr double kSpendSeconds = 0.6;

}  // namespace

void CoinType1::OnEnable() {
  GameData::OpenCoins = this;
  // Starts from the saved coins and drops any countdown state left from before it was disabled.
  showNum_ = GameData::Coin();
  toTake_ = 0;
  Show(showNum_);
  if (onTop) ScriptExpand::Highlight(node(), kOnTopOrder);

  EventManager::StartListening("CoinChange", this, &CoinType1::OnCoinChange);
  EventManager::StartListening("HighlightMG", this, &CoinType1::OnHighlightMG);
  EventManager::StartListening("FlyCoinAnim", this, &CoinType1::OnGetCoinAnim);
  EventManager::StartListening("RollCoinAnim", this, &CoinType1::OnRollCoinAnim);
  EventManager::StartListening("BanJumpStore", this, &CoinType1::OnCG2Store);
}

void CoinType1::OnDisable() {
  // Another counter may have registered itself since, and its entry must stay.
  if (GameData::OpenCoins == this) GameData::OpenCoins = nullptr;

  EventManager::StopListening("CoinChange", this, &CoinType1::OnCoinChange);
  EventManager::StopListening("HighlightMG", this, &CoinType1::OnHighlightMG);
  EventManager::StopListening("FlyCoinAnim", this, &CoinType1::OnGetCoinAnim);
  EventManager::StopListening("RollCoinAnim", this, &CoinType1::OnRollCoinAnim);
  EventManager::StopListening("BanJumpStore", this, &CoinType1::OnCG2Store);
}

void CoinType1::OnHighlightMG(bool highlight) {
  if (onTop) return;
  highlight ? ScriptExpand::Highlight(node(), kLiftedOrder) : ScriptExpand::Nolight(node());
}

void CoinType1::OnHighlightMG_Time(float show_Time) {
  ScriptExpand::Highlight(node(), kLiftedOrder);
  After(show_Time, [this] { ScriptExpand::Recover(node()); });
}

void CoinType1::OnJumpClick() {
  // "BanJumpStore" can hide the button, and this click is then ignored too.
  if (add->IsActive()) EventManager::TriggerEvent("CoinJump");
}

void CoinType1::onAddClick() { PopupManager::Instance()->Show(PopupType::MiniStore); }

void CoinType1::OnCoinChange(int value) {
  // Measured against the final total, not the number shown: going from 500 to 380 starts a
  // countdown of 120 even if coins are still landing.
  const int spent = showNum_ - value;
  showNum_ = value;
  // Any coins still on their way land on top of what is left.
  if (spent <= 0) return Show(value);
  toTake_ += spent;
  Start(CountDown(spent));
}

Task CoinType1::CountDown(int spent) {
  const int ticks = TicksFor(kSpendSeconds);
  for (int tick = 1, taken = 0; tick <= ticks; ++tick) {
    // Works out the cumulative amount due, so rounding never adds up: 7 coins over 4 ticks give 1,
    // 3, 5, 7. The 64-bit product keeps a large price from overflowing.
    const int due = static_cast<int>(static_cast<std::int64_t>(spent) * tick / ticks);
    // Subtracts from the current number instead of setting one, which preserves coins that landed
    // since the last frame.
    Show(shown_ - (due - taken));
    toTake_ -= due - taken;
    taken = due;
    co_await NextFrame();
  }
}

void CoinType1::LeaveAfter(float seconds) {
  // Seen, but no longer a way to the shop.
  add->Get<quillon::Button>()->SetEnabled(false);
  // Makes OnHighlightMG ignore later events, which would otherwise move the counter to a lower
  // order.
  onTop = true;
  ScriptExpand::Highlight(node(), kOnTopOrder);
  After(seconds, [this] { node().Destroy(); });
}

void CoinType1::OnGetCoinAnim(const Payload& payload) {
  using ScriptExpand::Get;
  // The one entry without a default: an absent or wrongly typed "coin" throws.
  const int coin = std::get<int>(payload.at("coin"));
  const int count = Get(payload, "count", 10);
  const float hide = Get(payload, "hide", 0.0f);
  OnHighlightMG(true);
  // Raised before any coin lands, so a purchase during the flight is compared with the full total.
  showNum_ += coin;
  // Also keeps the division by `count` below from dividing by zero.
  if (count <= 0) return Settle(hide);

  const Vec3 start = Get(payload, "start", Vec3(0));
  const float interval = Get(payload, "interval", 0.01f);
  const float scale = Get(payload, "scale", 1.0f);
  // The division drops the remainder: 25 coins in 10 flights add 2 each, 18 after nine. The last
  // flight does not add a share but settles on the exact total.
  const Action step(this, [this, addCoin = coin / count] { Show(shown_ + addCoin); });
  const Action last(this, [this, hide] { Settle(hide); });
  for (int i = 0; i < count; ++i) {
    FlyCoin& flyCoin = PopupManager::Instance()->GetFlyCoin();
    flyCoin.FlyCalendar(start, coinRt->Position(), scale, interval * i, i + 1 < count ? step : last);
  }
}

void CoinType1::Show(int number) {
  shown_ = number;
  text->text = std::to_string(number);
}

void CoinType1::Settle(float hide) {
  // Adds back what a countdown will still subtract. With a total of 400 and 30 left to take, this
  // shows 430, and the countdown then ends on 400.
  Show(showNum_ + toTake_);
  InvokeManager::Add(this, &CoinType1::Hide, hide);
}

}  // namespace quillon
