#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"

namespace quillon {

/// A title whose letters pop up one after the other.
class TextAnimatorManager : public Component {
 public:
  /// Set it before `OnInit`.
  std::string myTextString;
  /// Seconds between the starts of two letters, and that each one takes.
  float myWaitTime = 0.05f;
  float myShowTime = 0.4f;
  float myOri_Scale = 0;
  float myEnd_Scale = 1;
  Curve myCurve_Scale;
  float myOri_Fade = 0;
  float myEnd_Fade = 1;
  Curve myCurve_Fade;
  /// The letters' sorting order.
  int myItemsLayer = 0;
  bool myGradient_isActive = false;
  CornerColors myGradient;
  Color myColor = kBlack;
  /// The letters' parent. A title that is wider than this node is scaled down to fit.
  Ref<Node> myContent;
  /// The pool. It shrinks to the text for good, and cuts off a text that is longer.
  std::vector<Ref<Text>> myItemsSon;

  /// Sets the letters in a row, hidden.
  void OnInit();
  void Play();
  /// Fades the letters out.
  void Hide(float timeShow);

 private:
  void LineUp();
  Task PopLetters();
};

/// The layers of one title, back to front: its shadow, its outline and its face.
struct LetterTitle {
  std::array<Ref<TextAnimatorManager>, 3> layers;

  /// Activates the layers and sets their letters, hidden.
  void Prepare(const std::string& text) const;
  void Play() const;
  void Hide(float timeShow) const;
};

}  // namespace quillon
