/*
 * Plays the four transitions by scaling a cover, its iris and a logo, or by fading a mask. OnShow
 * wakes the node and picks one. The two that cover call BeginCover first, then set their own
 * starting pose; InEnd goes on from the pose it finds and destroys the node at its end.
 */
#include "screens/transition/CutscensPopup.h"

#include "core/sound/SoundManager.h"
#include "engine/render/GraphicTweens.h"

namespace quillon {
namespace {

constexpr float kCoverSpread = 10;
constexpr float kIrisOpen = 100;
constexpr Vec3 kIrisUnscrewed{0, 0, -120};

}  // namespace

void CutscensPopup::OnShow(MyType kind, float seconds) {
  node().SetActive(true);
  if (kind == MyType::InStart) {
    intoScens_Start();
  } else if (kind == MyType::InEnd) {
    intoScens_End(seconds);
  } else if (kind == MyType::Out) {
    // Must come before Start, since StopAllTasks would end the new task as well.
    BeginCover();
    Start(outScens(seconds));
  } else {
    Start(intoScens_Black(seconds));
  }
}

void CutscensPopup::BeginCover() {
  // Otherwise a running intoScens_Black would still destroy the node at its end.
  StopAllTasks();
  for (const Ref<Image>& layer : {bgCG, bgCG_Icon, logoCG}) tween::Kill(layer->node());
  bgCG->color = logoCG->color = alpha_1;
}

void CutscensPopup::intoScens_Start() {
  BeginCover();
  bgCG->node().SetLocalScale(1);
  bgCG_Icon->node().SetLocalScale(0);
  bgCG_Icon->node().SetLocalRotation(kNoRotation);
  logoCG->node().SetLocalScale(1);
}

void CutscensPopup::intoScens_End(double seconds) {
  SoundManager::Instance()->PlayOneShot("sceneIn");
  tween::Scale(logoCG->node(), 0, 0.4 * seconds).SetEase(Ease::InBack);
  tween::Scale(bgCG_Icon->node(), kIrisOpen, 0.1 * seconds).OnComplete(this, [this, seconds] {
    tween::LocalRotate(bgCG_Icon->node(), kIrisUnscrewed, seconds);
    tween::Scale(bgCG->node(), kCoverSpread, seconds).OnComplete(this, [this] { node().Destroy(); });
  });
}

Task CutscensPopup::outScens(double seconds) {
  bgCG->node().SetLocalScale(kCoverSpread);
  bgCG_Icon->node().SetLocalEuler(kIrisUnscrewed);
  logoCG->node().SetLocalScale(0);

  // With 0.9 s the cover is in place at 0.63 s and the iris shut at 0.72 s, while the logo grows
  // from 0.45 s to 0.9 s.
  tween::Scale(bgCG->node(), 1, 0.7 * seconds).OnComplete(this, [this, seconds] {
    tween::Scale(bgCG_Icon->node(), 0, 0.1 * seconds);
  });
  tween::LocalRotate(bgCG_Icon->node(), {0, 0, 0}, seconds);
  co_await Seconds(0.2 * seconds);

  SoundManager::Instance()->PlayOneShot("sceneOut");
  co_await Seconds(0.3 * seconds);

  tween::Scale(logoCG->node(), 1, 0.5 * seconds).SetEase(Ease::OutBack);
}

Task CutscensPopup::intoScens_Black(double seconds) {
  maskCG->color = kBlack;
  tween::Fade(maskCG, 0, seconds);
  co_await Seconds(seconds);
  node().Destroy();
}

}  // namespace quillon
