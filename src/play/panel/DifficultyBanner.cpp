/*
 * Announces a stage by fading one of two layouts in over a dark mask, playing its animation and
 * fading it out again. Every showing passes through Open, which clears the last one, resets the
 * shared nodes and schedules the end. A task then animates the chosen layout after a short wait.
 * The hard layout adds two rows of running words, kept in a list so that they can be removed
 * early.
 */
#include "play/panel/DifficultyBanner.h"

#include "core/ShareClass.h"
#include "core/language/LanguageService.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon {

void DifficultyBanner::Show(bool difficult, bool hard) {
  // Hard wins when both flags are set; with neither, the banner is hidden.
  if (hard) return ShowHard();
  if (difficult) return ShowDifficult();
  node().SetActive(false);
}

void DifficultyBanner::ShowHard() {
  Open(true, 2.5);
  // The words must come after Open, whose Clear would destroy them.
  LoopWarning();
  Start(PlayHard());
}

void DifficultyBanner::ShowTitle(bool ornaments) {
  Open(false, 2);
  Start(PlayTitle(ornaments));
}

void DifficultyBanner::Open(bool hard, double seconds) {
  // An animation task of an earlier showing may still be waiting and would resume on top of this
  // one.
  StopAllTasks();
  Clear();
  for (const auto& later : {s_Ps, s_Left, s_Right, s_ArrowRoot, h_ps}) later->SetActive(false);
  h_root->SetActive(hard);
  s_root->SetActive(!hard);
  node().SetActive(true);
  mask->color = {0, 0, 0, 0};
  tween::Fade(mask, 0.6f, 0.5);
  // This also drops the pending fade-out of an earlier showing, whose callback would hide the node
  // in the middle of the new one. It has to come before both fades below.
  tween::Kill(cg);
  tween::Fade(cg, 1, 0.3);
  tween::Fade(cg, 0, 0.5).SetDelay(seconds).OnComplete(this, [this] {
    node().SetActive(false);
    Clear();
  });
}

Task DifficultyBanner::PlayHard() {
  h_textBg->color = kWhite;
  h_textBg->node().SetLocalPosition({-ShareClass::screenSize.x, -120, 0});
  h_redMask->color = {1, 0, 0, 0.15f};
  skull->color = ShareClass::transparency;
  skull->node().SetLocalPosition({0, 50, 0});
  h_banner->alpha = 0;
  co_await Seconds(0.5);
  h_ps->SetActive(true);
  tween::Fade(h_banner, 1, 0.5);
  tween::LocalMoveX(h_textBg->node(), 0, 0.3).SetEase(Ease::OutBack);
  tween::Fade(skull, 1, 0.5);
  tween::LocalMoveY(skull->node(), 225, 1);
  tween::Fade(h_redMask, 0, 0.5).SetLoops(4, Loop::Yoyo).SetEase(Ease::InQuad);
  tween::Fade(h_textBg, 0.5f, 0.5).SetLoops(4, Loop::Yoyo);
}

Task DifficultyBanner::PlayTitle(bool ornaments) {
  Node& title = s_Text->node();
  s_banner->color = ShareClass::transparency;
  s_Text->color = {1, 0.863f, 0.537f, 0};
  // The title drops in from three times its size to 0.8, then springs to 1.1 and settles at 1.
  title.SetLocalScale(3);
  co_await Seconds(0.5);
  tween::Fade(s_Text, 1, 0.3);
  tween::Scale(title, 0.8f, 0.3);
  // As long as the shrink above, so the spring starts from a finished scale.
  co_await Seconds(0.3);
  s_ArrowRoot->SetActive(true);
  s_Ps->SetActive(true);
  s_Left->SetActive(ornaments);
  s_Right->SetActive(ornaments);
  tween::Fade(s_banner, 1, 0.3);
  Sequence(&title).Append(tween::Scale(title, 1.1f, 0.1)).Append(tween::Scale(title, 1.0f, 0.15));
}

void DifficultyBanner::LoopWarning() {
  constexpr float kGap = 50, kSpeed = 300;
  warningTemplate->text = Localized("warning");
  warningTemplate->node().SetActive(false);
  const float warningWidth = warningTemplate->PreferredWidth();
  // A width of 200 on a screen 1080 wide gives 5 + 6 = 11 words a row, 250 apart, so the last one
  // starts at 2500.
  const int warningCount = static_cast<int>(ShareClass::screenSize.x / warningWidth) + 6;
  for (int i = 0; i < warningCount; ++i) {
    const float x = static_cast<float>(i) * (warningWidth + kGap);
    for (const auto& row : {bottom, top}) {
      Node& word = row->Child("Warning").Anchored(anchor::kLeft).At(x, 0);
      Text& label = word.Add<Text>();
      label.text = warningTemplate->text;
      label.fontSize = warningTemplate->fontSize;
      label.color = warningTemplate->color;
      // The time follows from the distance, so that all words run at one speed and keep their gap:
      // from x 250 with a width of 200, 450 / 300 = 1.5 s.
      tween::AnchoredX(word, -warningWidth, (x + warningWidth) / kSpeed)
          .SetEase(Ease::Linear)
          .OnComplete(&word, [&word] { word.Destroy(); });
      warningRts.emplace_back(word);
    }
  }
}

void DifficultyBanner::Clear() {
  // Words that have run their course have destroyed themselves, hence the test of each reference.
  for (const auto& word : std::exchange(warningRts, {})) {
    if (word) word->Destroy();
  }
}

}  // namespace quillon
