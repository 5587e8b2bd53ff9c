#pragma once

#include <vector>

#include "core/popup/Popup.h"

namespace quillon {

class Text;

/// Base of the popups that close a tutorial or a daily stage with a trophy.
class ClearPopup : public Popup {
 public:
  /// The places in `animRts`; a derived popup may add more behind them.
  enum Element {
    kRibbon,
    kTitle,  ///< A text with a material of its own, which wipes it in.
    kTrophy,
    kLeftLaurel,
    kRightLaurel,
    kRays,
    kFirstRing,  ///< An image, like the next.
    kSecondRing,
    kFirstSparkle,                ///< Four in all.
    kButton = kFirstSparkle + 4,  ///< Left at scale 0, for the derived popup to bring in.
    kConfetti,
    kStage,  ///< Holds all but the button.
    kElementCount,
  };

  std::vector<Ref<Node>> animRts;
  Ref<Text> btnText;

  /// Brings the elements in, in 1.8 s.
  virtual Task EnterAnim();

 private:
  void ResetElements();
  void GrowLaurel(Element laurel, float swayDegrees);
  void SpreadRing(Element ring, double delay);
  void GrowSparkles(int first);
  void BreatheSparkles(int first);
};

}  // namespace quillon
