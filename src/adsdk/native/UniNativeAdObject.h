#pragma once

#include "adsdk/native/AdChoices.h"
#include "adsdk/native/UniNativeAd.h"
#include "engine/ui/Button.h"

namespace quillon::ConfigUtility {

/// A native ad inside the game's own layout: the game shows the texts, and the library draws over the placeholders.
/// Nothing uses it while `ConfigUtilityClient::USENATIVE` is off.
class UniNativeAdObject : public Component {
 public:
  Ref<Text> advertiserName, socialContext, body, sponsored, headline;
  Ref<Node> mediaView, iconImage;
  Ref<Button> callToActionButton;
  Ref<AdChoices> adChoices;

  void LoadResourceAndShowAd(std::shared_ptr<utility::NativeAd> libraryAd);
  void LoadAd(std::shared_ptr<utility::NativeAd> libraryAd);
  void ShowAd() { SetShown(true); }
  void HideAd() { SetShown(false); }
  /// Whether the object is active, its name notwithstanding.
  bool isHidden() const;
  /// Hides the object and drops its ad.
  void Reset();

 private:
  void OnEnable() override;
  void OnDestroy() override { nativeAd.reset(); }
  void SetShown(bool shown);

  std::unique_ptr<UniNativeAd> nativeAd;
};

}  // namespace quillon::ConfigUtility
