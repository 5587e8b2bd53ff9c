/*
 * Shows a skin's preview on one of two image layers and animates its departure. Init stores the
 * kind and index that UnlockMe later uses. Fly carries the cell to a target and hands control back
 * through the four callbacks, while OnAchievementFade just lets it rise and vanish.
 */
#include "progression/gifts/SkinItem.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/ParticleSystem.h"
#include "progression/skins/SkinKind.h"

namespace quillon {

void SkinItem::Init(bool onTop, int type, int index, bool isShowPart) {
  if (isShowPart) myPartSys->node().SetActive(true);
  TypeHere = type;
  IndexHere = index;
  ShowOnTop(onTop);
  const std::vector<Sprite> previews = skins::Previews(type);
  // An index outside the kind's previews keeps the picture that is there, though TypeHere and
  // IndexHere have changed.
  if (index >= 0 && index < std::ssize(previews)) Icon->sprite = Icon_copy->sprite = previews[index];
}

void SkinItem::Init(RewardType_In type, bool isShowPart) {
  // The three fixed gifts count down from the screws to the backgrounds, and each is skin 1 of its kind.
  Init(false, static_cast<int>(RewardType_In::Skin_Bg_1) - static_cast<int>(type), 1, isShowPart);
}

void SkinItem::UnlockMe() const {
  Log::Debug("将该皮肤解锁{}={}", TypeHere, IndexHere);
  skins::Unlock(TypeHere, IndexHere);
}

void SkinItem::OnAchievementFade(Node& myParent, const Action& callback1, Action callback2) {
  constexpr double kSeconds = 0.6;
  node().SetParent(myParent);
  tween::Kill(node());
  tween::MoveY(node(), node().Position().y + 0.5f, kSeconds);
  tween::Fade(Icon_copy, 0, kSeconds);
  callback1();
  // Fires at 0.54 s, so the cell is destroyed shortly before its 0.6 s tweens would end.
  After(kSeconds * 0.9, [this, callback2] {
    callback2();
    node().Destroy();
  });
}

void SkinItem::ShowOnTop(bool onTop) {
  Icon->node().SetActive(onTop);
  Icon_copy->node().SetActive(!onTop);
}

Task SkinItem::Fly(Ref<Node> tarTrs, Flight flight) {
  ShowOnTop(true);
  // Taken before the change of parent, which can alter the local scale.
  const Vec3 scale = node().LocalScale();
  // The path's end is fixed now; the puff at the landing uses the target's position at that time.
  const Vec3 destination = tarTrs->Position();
  node().SetParent(*flight.myParent);
  tween::Kill(node());
  tween::Scale(node(), scale * flight.scaleMulp, 0.4);
  if (flight.isLight) {
    Light->SetActive(true);
    // 3600 degrees in 60 s is one turn every 6 s.
    tween::LocalRotate(Light, {0, 0, 3600}, 60, RotateMode::LocalAxisAdd);
  }
  co_await Seconds(0.16);

  flight.callback_hide();
  co_await Seconds(0.64);

  flight.callback_hide_time2();
  tween::Move(node(), destination, 0.7).SetEase(Ease::InBack);
  co_await Seconds(0.7);

  node().Destroy();
  Engine::Current().scene().Build("Cloud", cloudPs).SetPosition(tarTrs->Position());
  flight.callback_reach();
  // The bounce is a sequence on the target, since the cell is already destroyed. It takes 0.5 s,
  // so `callback_after` runs about 2 s after the start.
  Sequence(tarTrs.Get())
      .Append(tween::Scale(tarTrs, 1.25f, 0.25))
      .Append(tween::Scale(tarTrs, 0.95f, 0.25))
      .AppendCallback(flight.callback_after);
}

}  // namespace quillon
