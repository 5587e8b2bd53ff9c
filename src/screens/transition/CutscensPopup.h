#pragma once

#include "engine/scene/Node.h"

namespace quillon {

class Image;

/// The overlay between two scenes: a cover whose iris closes on the one and opens on the next. It is no `Popup`;
/// a `CutsceneHost` makes it on demand.
class CutscensPopup : public Component {
 public:
  enum class MyType {
    InStart,  ///< Covers at once.
    InEnd,    ///< Reveals, then destroys itself.
    Out,      ///< Covers, and stays.
    Splash,   ///< Fades in from black, then destroys itself.
  };

  /// The cover: in place at scale 1, spread out of view at scale 10.
  Ref<Image> bgCG;
  /// The iris, a child of the cover: shut at scale 0, open at scale 100.
  Ref<Image> bgCG_Icon;
  Ref<Image> logoCG;
  Ref<Image> maskCG;
  /// The colour of the cover and the logo.
  Color alpha_1 = kWhite;

  /// Starts that transition and returns.
  void OnShow(MyType kind, float seconds);

 private:
  void intoScens_Start();
  void intoScens_End(double seconds);
  Task outScens(double seconds);
  Task intoScens_Black(double seconds);
  /// Ends whatever was playing, so that a reveal cannot destroy the cover that follows it.
  void BeginCover();
};

}  // namespace quillon
