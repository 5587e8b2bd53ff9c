#pragma once

#include <array>

#include "core/popup/Popup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class GUIRotateSeqenceAnimation;
class Image;

/// Asks for one to five stars; five lead on to the store page.
class RatePopup : public Popup {
 public:
  static constexpr int kStarCount = 5;
  template <class T>
  using PerStar = std::array<Ref<T>, kStarCount>;

  /// Set by the win of a level after which the player is to be asked.
  inline static bool& isNeedContinue = PerRun(false);

  /// Shows the prompt if it is due. Every call uses up one of the three chances that an installation has.
  static bool Open();

  /// The stars to tap, and what shakes them.
  PerStar<Image> stars;
  PerStar<GUIRotateSeqenceAnimation> starRSA;
  /// Filled and empty.
  std::array<Sprite, 2> starSprite;
  /// The golden stars of the intro, which lie on `StarObject_2`, and the empty ones that it leaves behind.
  PerStar<CanvasGroup> star_cav, star_emtpy_cav;
  Ref<Node> StarObject_2;

  void OnStarBtnClick(int index);
  void OnRateBtnClick();
  /// The close button. Unlike the back key it waits for the intro, and is reported as an answer.
  void OnDeclineClick();

 private:
  void OnPopupShow() override;
  void AfterPopupHide() override;

  Task PlayIntro();
  void Choose(int index);
  void Shake();
  void SetShaking(bool shaking);

  int rateIndex_ = -1;
  bool isEndAnim_ = false;
};

}  // namespace quillon
