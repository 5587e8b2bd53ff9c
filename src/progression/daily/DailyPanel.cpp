/*
 * Turns a move count into star pictures, the bar's fill and the counter text. Init derives the two
 * looser limits from threeStar, so it has to come before the first SetStep. SetStep then stores
 * the count, from which the text can be rebuilt alone when the language changes.
 */
#include "progression/daily/DailyPanel.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/language/LanguageService.h"
#include "core/util/Tool.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace quillon {

void DailyPanel::OnCreate() {
  GamePanelBase::OnCreate();
  EventManager::StartListening("LanguageChange", this, &DailyPanel::OnLanguageChange);
}

void DailyPanel::Init(const LevelData& levelData) {
  Init_Plain(levelData);
  // Half moves round up: a threeStar of 7 gives (21 + 1) / 2 = 11 for two stars, and 14 for the
  // empty bar.
  twoStar = (3 * threeStar + 1) / 2;
  oneStar = 2 * threeStar;
}

void DailyPanel::EnterAnim() {
  for (const auto& bar : animRt) bar->SetActive(true);
  SlideIn(*animRt[0], -260);
  SlideIn(*animRt[1], 320);
}

void DailyPanel::HideDisplay() {
  HideBars();
  HoleClearAnim(0.3f);
  animRt[1]->SetActive(false);
}

int DailyPanel::BoosterLockLevel() const { return GameData::Level_Show(); }

void DailyPanel::SetStep(int moves) {
  step = moves;
  // Rebuilds the counter text from `step`, which must already hold the new count.
  OnLanguageChange();

  const int grade = GetStarLevel(step);
  for (int star = 0; star < 3; ++star) stars[star]->sprite = sprites[star < grade ? 0 : 1];

  // Each grade has a third of the bar.
  const auto third = [this](float first, float last, float from, float to) {
    return Tool::Remap(first, last, from, to, static_cast<float>(step));
  };
  // With limits of 10, 15 and 20, 5 moves fill about 0.83 of the bar and 12 moves about 0.53.
  const float fill = grade == 3   ? third(0, threeStar, 1, 0.6666f)
                     : grade == 2 ? third(threeStar, twoStar, 0.6666f, 0.3333f)
                                  : third(twoStar, oneStar, 0.3333f, 0);
  // Beyond oneStar moves the last segment would run below 0, while the grade stays at one star.
  progress->fillAmount = std::clamp(fill, 0.0f, 1.0f);
  lightRt->SetAnchoredPosition({Tool::Remap(0, 1, 5, 465, progress->fillAmount), 3});
}

void DailyPanel::OnLanguageChange() {
  // A full-width colon holds its own space.
  const std::string label = Localized("Moves:");
  const char* space = label.ends_with("\uFF1A") ? "" : " ";
  stepText->text = fmt::format("{0}{1}<color=#F3C195>{2}</color>", label, space, step);
}

}  // namespace quillon
