#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/language/TextKey.h"
#include "engine/scene/Component.h"

namespace quillon {

class CanvasGroup;
class Text;

/// A strip with a hint, which slides in from the right and out to the left.
/// `limitx` is the world x at which it is out of view; `contentText` is a language key.
class ErrorShow : public Component {
 public:
  Ref<Text> content;
  Ref<CanvasGroup> bg;
  /// They blink while the strip shows.
  std::vector<Ref<CanvasGroup>> canvasGroups;

  /// These three leave a strip that is sliding alone.
  void Show(float limitx, TextKey contentText, float showTime);
  void Hide(float limitx);
  void AutoShowHide(float limitx, TextKey contentText, float timeShow);
  /// Takes the strip away even in mid-slide.
  void RealHide(float limitx);

  /// Also true for a strip that still stands in the middle because a `Hide` came too early.
  bool IsInScreen() const;
  bool IsRealInScreen() const { return isInScreen; }

 private:
  void OnCreate() override;
  void SlideIn(float limitx, TextKey contentText);
  void SlideOut(float toX, float seconds);

  /// A slide is running.
  bool isInShow = false;
  bool isInScreen = false;
  /// The hint it last slid in with, shown in whatever language is in use.
  std::optional<TextKey> shown_;
};

}  // namespace quillon
