#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"

namespace quillon::ConfigUtility {

/// The badge of a native ad that leads to the network's page about it. It starts hidden.
class AdChoices : public Component {
 public:
  Ref<Image> image;
  Ref<Text> text;
  Ref<CanvasGroup> canvasGroup;
  std::string imageUrl;
  std::string linkURL;

  /// Downloads `imageUrl` and shows it, if it is a picture.
  Task LoadAdChoicesImage();
  /// Opens `linkURL`, if it is a web address.
  void AdChoicesTapped();

 private:
  void OnCreate() override;
};

}  // namespace quillon::ConfigUtility
