/*
 * Slides a hint strip in, blinks its groups while it shows, and slides it out again. SlideIn and
 * SlideOut do the shared work and raise isInShow, which makes the gentler calls hold back until
 * the slide's callback lowers it. A second flag holds whether the strip is wanted in view, and can
 * change while a slide is still running.
 */
#include "play/panel/ErrorShow.h"

#include "core/EventManager.h"
#include "core/language/LanguageService.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace quillon {
namespace {

constexpr float kDimBlink = 0.3f;

}  // namespace

void ErrorShow::OnCreate() {
  EventManager::StartListening("LanguageChange", this, [this] {
    if (shown_) content->text = Localized(*shown_);
  });
}

bool ErrorShow::IsInScreen() const { return isInScreen || node().LocalPosition().x == 0; }

void ErrorShow::Show(float limitx, TextKey contentText, float showTime) {
  isInScreen = true;
  // The wish is noted before this test, so a Show in mid-slide cancels an earlier Hide without
  // restarting anything.
  if (isInShow) return;
  SlideIn(limitx, contentText);
  tween::LocalMoveX(node(), 0, showTime).OnComplete(this, [this] { isInShow = false; });
}

void ErrorShow::Hide(float limitx) {
  isInScreen = false;
  if (!isInShow) SlideOut(-limitx, 0.2f);
}

void ErrorShow::RealHide(float limitx) {
  isInScreen = false;
  SlideOut(-limitx, 0.2f);
}

void ErrorShow::AutoShowHide(float limitx, TextKey contentText, float timeShow) {
  if (isInShow) return;
  isInScreen = true;
  SlideIn(limitx, contentText);
  // No callback here: isInShow stays set for the whole showing, until SlideOut ends.
  tween::LocalMoveX(node(), 0, 0.6);
  // The slide in takes 0.6 s, so a timeShow of 2 starts the exit at 2.65 s.
  After(timeShow + 0.65, [this, limitx] { SlideOut(-2 * limitx, 0.3f); });
}

void ErrorShow::SlideIn(float limitx, TextKey contentText) {
  isInShow = true;
  SoundManager::Instance()->PlayOneShot("incorrect");
  shown_ = contentText;
  content->text = Localized(contentText);
  // Stops the old slide together with its callback, which would otherwise clear the flags during
  // this one.
  tween::Kill(node());
  node().SetPosition({limitx, node().Position().y, 0});
  tween::Kill(bg);
  bg->alpha = 0;
  tween::Fade(bg, 1, 0.3);
  for (const auto& group : canvasGroups) {
    tween::Kill(group);
    group->alpha = kDimBlink;
    tween::Fade(group, 1, 0.6).SetLoops(kForever, Loop::Yoyo);
  }
}

void ErrorShow::SlideOut(float toX, float seconds) {
  isInShow = true;
  tween::Kill(node());
  // The blinking goes on until the strip is out, then everything returns to its dim start.
  tween::MoveX(node(), toX, seconds).OnComplete(this, [this] {
    isInShow = isInScreen = false;
    tween::Kill(bg);
    bg->alpha = 0;
    for (const auto& group : canvasGroups) {
      tween::Kill(group);
      group->alpha = kDimBlink;
    }
  });
}

}  // namespace quillon
