#pragma once

#include "engine/scene/Component.h"

namespace quillon {

class Graphic;
class Text;

/// Copies the owner's colour whenever their alphas differ. `isImage` picks the pair.
class ColorFlow : public Component {
 public:
  bool isImage = false;
  Ref<Graphic> myOwnner, mySprite;
  Ref<Graphic> myOwnner_Image, mySprite_Image;

 private:
  void OnFrame() override;
};

/// Keeps to the owner's colour.
class OnFlowColor : public Component {
 public:
  Ref<Graphic> ownerRenderer, myRenderer;

 private:
  void OnFrame() override;
};

/// Keeps one sorting order above the owner.
class OnFlowSort : public Component {
 public:
  Ref<Graphic> ownerRenderer, myRenderer;

 private:
  void OnFrame() override;
};

/// Keeps a text at its sprite's sorting order.
class OnFlowSort_T_S : public Component {
 public:
  Ref<Graphic> ownerRenderer, myRenderer;

 private:
  void OnFrame() override;
};

/// Keeps its node just before the first letter of a one-line text, at its own height, however wide the text is drawn:
/// an icon that stays beside its caption, where the caption's box is wider than the caption.
class BeforeText : public Component {
 public:
  Ref<Text> text;
  /// Between the node's edge and the letters, in the units of the node's parent.
  float gap = 0;

 private:
  void OnFrame() override;
};

/// Makes the text on its node repeat another.
class FlowText : public Component {
 public:
  Ref<Text> tarText;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Text> myText_;
};

}  // namespace quillon
