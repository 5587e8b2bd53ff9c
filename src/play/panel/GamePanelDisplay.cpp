// The clock, the warning that no hole is free, the booster modes and the effects.

#include <fmt/format.h>

#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/analytics/ReportManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/ScriptExpand.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawShift.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "play/boosters/PropBtn.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/ErrorShow.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"

namespace quillon {
namespace {

using Stage = GameManagerBase;

constexpr Color kRed = Rgb(0xff3b30);
constexpr float kWarningSeconds = 10;
/// How long every hole must stay covered before the banner says so.
constexpr double kCoveredSeconds = 3;
constexpr int kAboveMask = 101;

// 75 gives "01:15". There is no hour part: 3600 gives "60:00".
std::string MinutesAndSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace

// The clock

void GamePanelBase::UpdateTime(float timer, bool hasMin) {
  // Fractions are cut off and negatives raised to zero: 9.7 shows 9, and -0.2 shows 0.
  const int seconds = std::max(static_cast<int>(timer), 0);
  // The pulse starts on the call that passes exactly 10. Later calls above zero reach the last
  // branch, which leaves it running and only keeps the sound going.
  if (timer == kWarningSeconds) WarnOfTime();
  if (seconds == 0) {
    CalmClock(kRed);
  } else if (timer > kWarningSeconds) {
    CalmClock(kWhite);
  } else if (GameData::Sound() && !countdownSound->IsPlaying()) {
    countdownSound->Play();
  }
  countdownWhiteText->text = hasMin ? MinutesAndSeconds(seconds) : std::to_string(seconds);
}

void GamePanelBase::WarnOfTime() {
  // Clears an earlier pulse first, so that the new one grows from scale 1 and from white.
  CalmClock(kWhite);
  // One swell to 1.1, then an endless swing between 1.1 and 0.95.
  tween::Scale(countdownTrs, 1.1f, 1).OnComplete(this, [this] {
    tween::Scale(countdownTrs, 0.95f, 1).SetLoops(kForever, Loop::Yoyo);
  });
  tween::Tint(countdownWhiteText, kRed, 1).SetLoops(kForever, Loop::Yoyo);
}

void GamePanelBase::CalmClock(Color digits) {
  // The tweens go first; a running one would overwrite the scale and colour set below.
  tween::Kill(countdownTrs);
  tween::Kill(countdownWhiteText);
  countdownTrs->SetLocalScale(1);
  countdownWhiteText->color = digits;
  countdownSound->Stop();
}

void GamePanelBase::CountDownRotate(float floatTime) {
  // Turns the face edge-on and back, so the whole flip takes twice floatTime: 0.2 gives 0.4 s.
  tween::Kill(countdownRotateTrs);
  Sequence(countdownRotateTrs.Get())
      .Append(tween::LocalRotate(countdownRotateTrs, {0, 90, 0}, floatTime))
      .Append(tween::LocalRotate(countdownRotateTrs, {0, 0, 0}, floatTime));
}

void GamePanelBase::OnTimeClick(int oriTime, int newTime, float showTime) {
  // A scene without a clock leaves this reference empty.
  if (!countdownWhiteText) return;
  CalmClock(kWhite);
  // The getter only supplies the starting number; the setter writes each step to the display,
  // always as minutes and seconds.
  tween::To(
      this, [oriTime] { return oriTime; },
      [this](int seconds) { countdownWhiteText->text = MinutesAndSeconds(seconds); }, newTime, showTime);
}

// No free hole

void GamePanelBase::WatchCoveredHoles() {
  // Runs every unfrozen frame. While a hole is free it keeps moving the start of the wait to now,
  // so the three seconds count from the last free moment: covered at 12 s, the banner comes at 15
  // s.
  isAllHoleHide = AllHoleHide();
  const double now = Engine::Current().Time();
  if (!isAllHoleHide || Stage::completeCount == Stage::target) {
    boosterTweenKill(0.1f, true, false);
  } else if (Stage::IsInBoosterMode()) {
    // The wait is held back during a booster mode, so the player gets the full three seconds after
    // leaving it.
    time_HideTime = now;
  } else if (time_HideTime > 0 && now - time_HideTime >= kCoveredSeconds) {
    // Negative marks the banner as given; the next boosterTweenKill sets a real time and allows
    // another.
    time_HideTime = -1;
    errorShow_NoIn->Show(2 * limitX, "hint_hole", 0.6f);
    const auto showsTip = [](const Ref<PropBtn>& button) { return button && button->firstShow(); };
    // The wobble gives way to a button's own tip. If the screwdriver shows one, the bomb is not
    // asked.
    if (!showsTip(Booster_Screwdriver) && !showsTip(Booster_Bomb)) boosterTween();
    Stage::ReportPathNode(LevelOnce_Type::NoHoles);
  }
}

void GamePanelBase::boosterTween() {
  // Undo is the one to wobble until the screwdriver is unlocked.
  const auto& button = BoosterLockLevel() < ShareClass::boosterScrew_UnlockLevel ? Booster_Undo : Booster_Screwdriver;
  // Leaving a booster mode calls this too, so the wobble returns only if the banner is still in
  // view.
  if (!button || !errorShow_NoIn->IsInScreen()) return;
  booster_DoT.Stop();
  // Remembered so that boosterTweenKill can put the button back at rest.
  wobbling_ = button->node();
  booster_DoT = Start(Wobble(wobbling_));
}

// After 1.8 s the button swells, rocks and shrinks back. The rocking takes 6.5 beats of 0.12 s,
// about 0.78 s.
Task GamePanelBase::Wobble(Ref<Node> button) {
  constexpr double kBeat = 0.12;
  // Starts a turn and returns a wait of the same length, so each turn begins where the last one
  // ended: 2 beats take 0.24 s.
  const auto tilt = [button](float degrees, double beats) {
    tween::LocalRotate(button, {0, 0, degrees}, beats * kBeat);
    return Seconds(beats * kBeat);
  };
  co_await Seconds(1.8);
  tween::Scale(button, 1.25f, 4.5 * kBeat);
  co_await Seconds(0.5 * kBeat);
  co_await tilt(10, 1);
  co_await tilt(-10, 2);
  co_await tilt(10, 0.5);
  co_await tilt(-10, 1);
  tween::Scale(button, PropBtn::kRestScale, 4.5 * kBeat);
  co_await tilt(10, 1);
  co_await tilt(0, 0.5);
}

// With realHide the banner leaves even in mid-slide. Without it, a sliding banner stays for now,
// but WatchCoveredHoles calls again each frame while a hole is free, so the banner leaves once it
// stands still.
void GamePanelBase::boosterTweenKill(float time, bool isHideError, bool realHide) {
  time_HideTime = Engine::Current().Time();
  if (isHideError && realHide && errorShow_NoIn->IsRealInScreen()) {
    errorShow_NoIn->RealHide(2 * limitX);
  } else if (isHideError && errorShow_NoIn->IsInScreen()) {
    errorShow_NoIn->Hide(2 * limitX);
  }
  // Most calls find no wobble and stop here. Otherwise the reference is cleared and the button
  // eased back to its resting scale and angle, wherever the wobble had brought it.
  if (!wobbling_) return;
  const Ref<Node> button = std::exchange(wobbling_, nullptr);
  booster_DoT.Stop();
  tween::Kill(button);
  tween::Scale(button, PropBtn::kRestScale, time);
  tween::LocalRotate(button, Vec3(0), time);
}

// Booster modes

int GamePanelBase::BoosterLevel() const { return Stage::ShownLevel(); }

void GamePanelBase::OnScrewdriverClick(bool on) {
  for (const auto& hole : holes) hole->OnPropClick(on, true, false);
  ShowBoosterMode(on, *btns_Screw_Light[0]);
}

void GamePanelBase::OnBomb_Click(bool on) {
  for (const auto& block : blocks) block->OnBombClick(on);
  for (const auto& hole : holes) hole->OnPropClick(on, false, true);
  ShowBoosterMode(on, *btns_Screw_Light[1]);
}

void GamePanelBase::ShowBoosterMode(bool on, Node& button) {
  // Stops the wobble but leaves the banner's state alone. Its node is only hidden during the mode,
  // so it can reappear afterwards.
  boosterTweenKill(0, false, false);
  errorShow_NoIn->node().SetActive(!on);
  if (countdownAllGo) countdownAllGo->SetActive(!on);
  Mask_NoClick->color = {0, 0, 0, on ? 0.5f : 0.005f};
  Mask_NoClick->node().SetActive(on);
  if (on) {
    countdownSound->Stop();
    // Lifts the button above the mask, so that the mode can be left again; Recover undoes this.
    ScriptExpand::HighlightGR(button, kAboveMask);
  } else {
    boosterTween();
    ScriptExpand::Recover(button);
  }
}

// Effects

Node& GamePanelBase::SpawnEffect(Prefab effect, Vec3 position) {
  Node& spawned = Instantiate(effect, *hole_block_key_Parent);
  spawned.SetPosition(position);
  return spawned;
}

void GamePanelBase::GoldsPtcSysPlay() {
  GoldsParticel->Play();
  // Coins can arrive in quick succession. Without the reset, a new bounce would start from a
  // half-grown counter.
  tween::Kill(GoldsCounter);
  GoldsCounter->SetLocalScale(1);
  Sequence(GoldsCounter.Get())
      .Append(tween::Scale(GoldsCounter, 1.2f, 0.2))
      .Append(tween::Scale(GoldsCounter, 1.0f, 0.2));
}

void GamePanelBase::Complete() {
  static constexpr std::array<Clip, 6> kCheers{"encourage0", "encourage1", "encourage2",
                                               "encourage3", "encourage4", "encourage5"};
  // The stage index picks the cheer in turn: 8 % 6 gives "encourage2".
  SoundManager::Instance()->PlayOneShot(kCheers[Stage::level % kCheers.size()]);
  SoundManager::Instance()->CallVibration(20);
  for (const auto& effect : victoryParticel) effect->SetActive(true);
}

Task GamePanelBase::OnBomb(Ref<Block> block, Vec3 lightPos) {
  // This board has not been counted yet. After the last one the win takes care of the bars.
  if (Stage::completeCount < Stage::target - 1) HideBars();
  const Ref<Node> light = SpawnEffect("Prefabs/Game/BombLight", lightPos);
  Node& flash = anim_light_mask->node();
  flash.SetActive(true);
  co_await Seconds(0.1);
  tween::Fade(anim_light_mask, 1, 0.1);
  co_await Seconds(0.1);
  tween::Fade(anim_light_mask, 0, 0.2).OnComplete(this, [&flash] { flash.SetActive(false); });
  // Runs as a task of its own for 1.5 s, so the bars, back one second from here, return while the
  // panel still shakes a little.
  Start(UpdateMyself(1.5f, 0.5f, 0.05f));
  // The board may have gone during the 0.2 s of waiting.
  if (block) Splinter(*block);
  co_await Seconds(0.08);
  light->Destroy();
  co_await Seconds(0.92);
  // The bars stay away once every board is done, since the win handles them.
  if (Stage::completeCount < Stage::target) ShowBars(0.2f);
}

void GamePanelBase::Splinter(const Block& block) {
  Node& blast = SpawnEffect("Prefabs/Game/BombBlast", block.node().Position());
  blast.SetRotation(block.node().Rotation());
  // `at` throws for a layer without a colour, so the list needs an entry for each stacking layer
  // in use.
  blast.Get<ParticleSystem>()->color = bombParticel_Material.at(block.layer);
  for (ParticleSystem* particles : blast.GetAllInChildren<ParticleSystem>()) {
    // The particles take the board's own picture as their shape, which with the copied rotation
    // makes them start from its outline.
    particles->settings.shapeSprite = block.GetSprite();
  }
}

// Shakes the panel's picture in steps of shakeFrequency: 1.5 s at 0.05 s gives 30. The small
// amount taken off before rounding up keeps a quotient a hair above 30 from adding a step.
Task GamePanelBase::UpdateMyself(float shakeTime, float shakeAmount, float shakeFrequency) {
  Random& random = Engine::Current().platform().Rng();
  bool away = false;
  // Counted in whole shakes: taking the step off the time left again and again would end on one of almost nothing.
  const int shakes = static_cast<int>(std::ceil(shakeTime / shakeFrequency - 1e-3f));
  for (int shake = 0; shake < shakes; ++shake) {
    const float left = shakeTime - static_cast<float>(shake) * shakeFrequency;
    // Every other step returns to the centre, so the panel jolts out and back and does not wander.
    away = !away;
    const float angle = random.Range(0.0f, glm::two_pi<float>());
    // The square root spreads the points evenly over the disc, and the power lets the shake die
    // away: with half the time left, a reach of 0.5 is down to about 0.15.
    const float reach = shakeAmount * std::pow(left / shakeTime, 1.7f) * std::sqrt(random.Value());
    broad->offset = away ? reach * Vec2(std::cos(angle), std::sin(angle)) : Vec2(0);
    co_await Seconds(shakeFrequency);
  }
  // An odd number of steps ends away from the centre, so the offset is cleared here.
  broad->offset = Vec2(0);
}

}  // namespace quillon
