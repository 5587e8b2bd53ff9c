/*
 * Keeps five independent loops running, each of which starts its tweens and then waits long enough
 * for them to play out. The waits and the tween lengths belong together, so changing one means
 * checking the other. Most times in the calendar and coin loops are multiples of kBeat.
 */
#include "screens/home/HomeBtnsAnimation.h"

#include "engine/scene/Canvas.h"
#include "engine/tween/Tween.h"
#include "screens/home/UILightBtn.h"

namespace quillon {
namespace {

constexpr double kBeat = 0.3;

void Fade(const Ref<Node>& part, float alpha, double seconds) {
  tween::Fade(part->GetOrAdd<CanvasGroup>(), alpha, seconds);
}

void Hop(const Ref<Node>& part) {
  const float rest = part->LocalPosition().y;
  // The resting height is read afresh for each hop, so a hop must have ended before the next
  // begins. It takes 1 second, and HopSkins() comes round every 3.9.
  Sequence(part.Get()).Append(tween::LocalMoveY(part, rest + 10, 0.5)).Append(tween::LocalMoveY(part, rest, 0.5));
}

void DropIn(const Ref<Node>& part, float height) {
  part->SetLocalPosition({0, height, 0});
  Fade(part, 1, 0.5 * kBeat);
  tween::LocalMoveY(part, 0, kBeat);
}

void RollIn(const Ref<Node>& coin) {
  // Switching the coin off and on again makes it replay its entrance.
  coin->SetActive(false);
  coin->SetActive(true);
  Fade(coin, 1, kBeat / 10);
}

Tween Turn(const Ref<Node>& coin, float degrees, double seconds) {
  return tween::Rotate(coin, Vec3(0, 0, degrees), seconds);
}

void Wiggle(const Ref<Node>& coin) {
  // Three swings between 40 and -20 degrees end at -20, so the caller has to turn the coin
  // upright.
  Turn(coin, 40, 0.1).OnComplete(coin.Get(), [coin] { Turn(coin, -20, 0.1).SetLoops(3, Loop::Yoyo); });
}

}  // namespace

void HomeBtnsAnimation::OnEnable() {
  Start(HopSkins());
  Start(TickCalendar());
  Start(StackCoins());
  Start(BreatheLevel());
  Start(ShinePlay());
}

Task HomeBtnsAnimation::HopSkins() {
  for (;;) {
    Hop(themeBtn1);
    co_await Seconds(0.3);
    Hop(themeBtn2);
    co_await Seconds(0.6);
    Hop(themeBtn3);
    co_await Seconds(3);
  }
}

Task HomeBtnsAnimation::TickCalendar() {
  for (;;) {
    Fade(signCheck, 0, kBeat);
    co_await Seconds(kBeat + 0.5);
    DropIn(signCheck, 80);
    co_await Seconds(0.9 * kBeat);
    tween::Scale(signComb, Vec3(1.1f, 0.9f, 1), 0.5 * kBeat).SetLoops(2, Loop::Yoyo);
    // Two yoyo loops go there and back, which leaves the picture where it was.
    tween::LocalMoveY(signComb, -10, 0.5 * kBeat).SetLoops(2, Loop::Yoyo);
    co_await Seconds(kBeat);
    CheckUILight->OnPlay();
    co_await Seconds(5);
  }
}

Task HomeBtnsAnimation::StackCoins() {
  constexpr float kDropHeight = 300;
  for (;;) {
    Fade(CoinInF, 0, kBeat);
    Fade(CoinTop, 0, kBeat);
    co_await Seconds(0.1 * kBeat);
    Fade(CoinInB, 0, kBeat);
    Fade(CoinCenter, 0, kBeat);
    co_await Seconds(0.1 * kBeat);
    Fade(CoinBot, 0, kBeat);
    co_await Seconds(kBeat + 0.5);

    DropIn(CoinBot, kDropHeight);
    RollIn(CoinInF);
    co_await Seconds(0.2 * kBeat);
    RollIn(CoinInB);
    DropIn(CoinCenter, kDropHeight);
    co_await Seconds(0.8 * kBeat);
    DropIn(CoinTop, kDropHeight);
    co_await Seconds(kBeat + 1);

    co_await WiggleCoins();
    co_await Seconds(2);
    co_await WiggleCoins();
    co_await Seconds(3);
  }
}

Task HomeBtnsAnimation::WiggleCoins() {
  Wiggle(CoinInF);
  co_await Seconds(0.04);
  Wiggle(CoinInB);
  co_await Seconds(0.36);
  // The front coin's wiggle takes 0.1 + 3 * 0.1 = 0.4 seconds, which is the sum of the two waits
  // above. The rear coin runs 0.04 behind throughout.
  Turn(CoinInF, 0, 0.05);
  co_await Seconds(0.04);
  Turn(CoinInB, 0, 0.05);
}

Task HomeBtnsAnimation::BreatheLevel() {
  for (;;) {
    // Two tweens of 1 second fill the wait of 2, so the breaths follow each other without a gap.
    Sequence(levelNow.Get()).Append(tween::Scale(levelNow, 1.05f, 1)).Append(tween::Scale(levelNow, 1, 1));
    co_await Seconds(2);
  }
}

Task HomeBtnsAnimation::ShinePlay() {
  for (;;) {
    co_await Seconds(4);
    playUILight->OnPlay();
  }
}

}  // namespace quillon
