#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace quillon {

class Image;
class Node;
class Text;
struct InputFrame;

enum class AdCard { kInterstitial, kVideo };

/// The stand-in's banner strip and cards, as nodes above every scene. Main thread only.
class AdOverlay {
 public:
  static int BannerPixels(Vec2 screenSize);

  void SetBanner(bool shown, bool atTop);
  /// Shows the card, or moves its countdown on.
  void ShowCard(AdCard card, double elapsedSeconds, double totalSeconds);
  void HideCard();
  /// Follows the finger; true when it completes a tap on the card's close button.
  bool TapsClose(const InputFrame& input);

 private:
  void BuildCard(Node& root, AdCard card);

  Ref<Node> banner_;
  Ref<Node> card_;
  Ref<Node> close_;
  Ref<Node> rays_;
  Ref<Image> progress_;
  Ref<Text> countdown_;
  bool closePressed_ = false;
};

}  // namespace quillon
