// The screw's animations. Out of its hole a screw leans back, so that its rim and its thread come into view.
#include "core/EventManager.h"
#include "core/analytics/ReportManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "play/control/GameManagerBase.h"
#include "play/pieces/Hole.h"

namespace quillon {
namespace {

// Out ends its flight at this height above the target hole, and Receive starts the other hole's
// screw there, so that the two look like one screw.
constexpr float kLiftedY = 0.875f;
constexpr Vec3 kLean{30, 0, 0};
/// The thread points into the panel, and is seen edge on.
constexpr Vec3 kEdgeOn{90, 0, 0};
constexpr float kWobbleDegrees = 10;

// The base of three orders: bottom 54, center 55 and nut 56, with the thread at 53.
constexpr int kLiftedOrder = 54;
constexpr int kHighlightedOrder = 149;
constexpr int kHiddenThreadOrder = -1;

void SoundOfScrew(Clip clip, HapticKind haptic) {
  SoundManager::Instance()->PlayOneShot(clip);
  SoundManager::Instance()->New_CallVibration(haptic);
}

}  // namespace

// With a timeShow of 1, the screw grows from a fifth of its size for 0.8 s while the nut makes one
// and a quarter turns. The nut goes back to angle 0 in the last 0.2 s.
void Hole::SetScrew(float timeShow) {
  if (!hasScrew) return;
  screwTrs->SetLocalScale(0.2f * oriScale_screw_);
  screwTrs->SetActive(true);
  rb2d->node().SetActive(true);
  tween::Scale(screwTrs, oriScale_screw_, 0.8 * timeShow);
  Sequence(nutTrs.Get())
      .Append(tween::LocalRotate(nutTrs, {0, 0, -450}, 0.8 * timeShow, RotateMode::Beyond360))
      .Append(tween::LocalRotate(nutTrs, Vec3(0), 0.2 * timeShow));
}

// Toggles between lifted and seated, and returns the new state.
bool Hole::Select() {
  screwTrs->SetActive(true);
  PlayTurnParticles();
  selected = !selected;
  if (selected) {
    GameManagerBase::ReportPathNode(LevelOnce_Type::Screw);
    Lift();
    SoundOfScrew("ScrewUp", HapticKind::ScrewImpact_Out);
  } else {
    // The lean and any rocking are dropped at once here, whereas Cancel lets Seat turn them back
    // over its time.
    screwTrs->SetRotation(kNoRotation);
    screw_bot_->node().SetRotation(kNoRotation);
    Seat(0.2f);
    SoundOfScrew("ScrewDown", HapticKind::ScrewImpact_In);
  }
  RaiseSelection();
  return selected;
}

// Puts a lifted screw back without sound or particles; does nothing if the hole is not selected.
void Hole::Cancel(float timeShow) {
  if (!selected) return;
  selected = false;
  // It passes behind the screw that is lifted in its place.
  SetHeadOrder(kSeatedOrder);
  // The thread stays visible just under the head while the screw sinks; ComeToRest hides it at the
  // end.
  thread->sortingOrder = kSeatedOrder - 1;
  Seat(0.7f * timeShow);
  RaiseSelection();
}

void Hole::Lift() {
  constexpr double kSeconds = 0.35;
  StopScrewTweens();
  // Holds Wobble off until the last tween below completes, since both would write the screw's
  // rotation.
  turnOpen_ = false;
  turnDegree_ = 0;
  turnDirection_ = 1;
  // Clears what an earlier rocking left about z, but keeps the tilt about x, from which the lean
  // goes on.
  screwTrs->SetEuler({screwTrs->Euler().x, 0, 0});
  SetHeadOrder(kLiftedOrder);
  ShowThread(true);

  tween::LocalRotate(screw_bot_->node(), kLean, kSeconds).SetEase(Ease::InCirc);
  tween::LocalMoveY(screw_bot_->node(), -0.07f, kSeconds).SetEase(Ease::InCirc);
  tween::LocalMoveY(screwTrs, kLiftedY, kSeconds).SetEase(Ease::InCirc);
  tween::LocalRotate(screwTrs, -kLean, kSeconds).SetEase(Ease::InCirc);
  // The spin adds to whatever angle the nut had, so its end sets the exact angle.
  SpinNut(-720, kSeconds).OnComplete(this, [this] { nutTrs->SetEuler(-kLean); });
  tween::LocalRotate(ThreadPivot(), kLean, kSeconds).SetEase(Ease::InCirc).OnComplete(this, [this] {
    turnOpen_ = true;
  });
}

// It rocks twice as fast through the middle.
void Hole::Wobble() {
  if (!selected) turnOpen_ = false;
  if (!turnOpen_) return;
  // The product is positive only while the screw moves away from the middle. At 10.2 degrees and
  // direction 1 it turns round; on the next tick the product is negative, so it does not turn
  // again.
  if (turnDegree_ * turnDirection_ >= kWobbleDegrees) turnDirection_ = -turnDirection_;
  turnDegree_ += turnDirection_ * (std::abs(turnDegree_) < 3 ? 20 : 10) * kTickSeconds;
  screwTrs->SetLocalEuler({-kLean.x, 0, turnDegree_});
}

// This hole's own screw node makes the flight, and FlyTo then brings it home hidden. The target
// hole shows its own node through In.
void Hole::Out(const Node& tarpos) {
  wasHide = false;
  FlyTo(tarpos.Position() + Vec3(0, kLiftedY, 0), 0.15f);
}

void Hole::In() {
  isAnimShow = true;
  // Has to come first, because it stops the tweens of all the parts, including those started
  // below.
  Receive();
  Straighten(0.1f);
  tween::LocalRotate(ThreadPivot(), kLean, 0.1);
  // The spin lasts as long as the other hole's screw flies.
  SpinNut(-720, 0.15f).OnComplete(this, [this] {
    PlayTurnParticles();
    SoundOfScrew("ScrewDown", HapticKind::ScrewImpact_In);
    screwTrs->SetActive(true);
    SetHeadOrder(kLiftedOrder);
    ShowThread(true);
    // Seat ends in ComeToRest, which clears isAnimShow.
    Seat(0.2f);
  });
}

void Hole::Undo_Out(const Node& tarpos, float time_here) {
  if (hasScrew) FlyTo(tarpos.Position() + Vec3(0, -0.165f, 0), time_here);
}

// Lowers the screw at once, but shows it only when the spin of time_here is over, already in its
// resting state.
void Hole::Undo_In(float time_here) {
  if (hasScrew) return;
  Receive();
  Sink(0.2f);
  SpinNut(720, time_here).OnComplete(this, [this] {
    screwTrs->SetActive(true);
    ComeToRest();
  });
}

// The sequence takes 1/3 + 1/10 + 1/3 + 1/6 of timeShow, about 0.93, so the screwdriver is hidden
// shortly before its own turn would end. hasScrew is left as it is.
void Hole::screwdriver_Anim(float timeShow) {
  isDriver = true;
  hasByBooster = true;
  screwdriver->node().SetActive(true);
  tween::LocalRotate(screwdriver->node(), {0, 0, -1080}, timeShow, RotateMode::Beyond360).SetEase(screwdriverCurve);
  tween::Scale(screwTrs, 1.3f * oriScale_screw_, 0.125 * timeShow);
  Sequence(this)
      .Append(tween::LocalRotate(nutTrs, {0, 0, -720}, timeShow / 3, RotateMode::Beyond360))
      .AppendInterval(timeShow / 10)
      .Append(tween::LocalRotate(nutTrs, {0, 0, -720}, timeShow / 3, RotateMode::Beyond360))
      .Append(tween::Scale(screwTrs, 0, timeShow / 6))
      .AppendCallback([this] {
        screwdriver->node().SetActive(false);
        screwTrs->SetActive(false);
        // Restored while hidden, so that the node has its full size when it is next shown.
        screwTrs->SetLocalScale(oriScale_screw_);
      });
}

// The hole counts as empty, and its body is off, from the start of the flight and not from its
// end.
void Hole::FlyTo(Vec3 target, float seconds) {
  hasScrew = false;
  selected = false;
  rb2d->node().SetActive(false);
  SetHeadOrder(kLiftedOrder);
  thread->sortingOrder = kLiftedOrder - 1;
  tween::Kill(screwTrs);
  tween::Move(screwTrs, target, seconds).OnComplete(this, [this] {
    screwTrs->SetLocalPosition(Vec3(0));
    screwTrs->SetActive(false);
  });
}

void Hole::Receive() {
  StopScrewTweens();
  hasScrew = true;
  rb2d->node().SetActive(true);
  screwTrs->SetLocalPosition({0, kLiftedY, 0});
}

// Old tweens have to stop before Sink starts new ones on the same nodes. The nut's spin takes as
// long as the sinking, so its end marks the rest.
void Hole::Seat(float seconds) {
  StopScrewTweens();
  Sink(seconds);
  SpinNut(720, seconds).OnComplete(this, [this] { ComeToRest(); });
}

void Hole::Sink(float seconds) {
  Straighten(seconds);
  tween::LocalMove(screwTrs, {0, kSeatedY, 0}, seconds);
  tween::LocalRotate(ThreadPivot(), kEdgeOn, seconds);
}

void Hole::Straighten(float seconds) {
  tween::LocalRotate(screw_bot_->node(), Vec3(0), seconds);
  tween::LocalMoveY(screw_bot_->node(), 0, seconds);
  tween::LocalRotate(screwTrs, Vec3(0), seconds);
}

void Hole::ComeToRest() {
  nutTrs->SetRotation(kNoRotation);
  SetHeadOrder(kSeatedOrder);
  ShowThread(false);
  isAnimShow = false;
}

// The degrees are added to the present angle, so 720 gives two full turns and ends where it began.
Tween Hole::SpinNut(float degrees, float seconds) {
  return tween::LocalRotate(nutTrs, {0, 0, degrees}, seconds, RotateMode::LocalAxisAdd);
}

void Hole::StopScrewTweens() {
  for (Node* part : {screwTrs.Get(), &screw_bot_->node(), nutTrs.Get(), &ThreadPivot()}) tween::Kill(part);
}

void Hole::SetHeadOrder(int bottomOrder) {
  // A highlight overrides whatever order the caller asks for; the thread keeps its own.
  if (highlighted_) bottomOrder = kHighlightedOrder;
  screw_bot_->sortingOrder = bottomOrder;
  screw_center_->sortingOrder = bottomOrder + 1;
  screw_nut_->sortingOrder = bottomOrder + 2;
}

void Hole::ShowThread(bool show) {
  thread->sortingOrder = show ? kLiftedOrder - 1 : kHiddenThreadOrder;
  thread->material->SetFloat("_Min", show ? 0 : 1);
}

// Callers set `selected` first, as the event passes it on.
void Hole::RaiseSelection() {
  EventManager::TriggerEvent("SelectHole", selected, this);
  EventManager::TriggerEvent("ActionHole", this);
}

// Tweens turn the thread's parent, not the thread itself, so the thread's node must have one.
Node& Hole::ThreadPivot() const { return *thread->node().Parent(); }

}  // namespace quillon
