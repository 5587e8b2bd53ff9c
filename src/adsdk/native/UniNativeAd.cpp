/*
 * Holds one native ad's texts for the main thread and steers the library's views on the UI thread.
 * LoadAd must come first, then LoadAdFromData, then the registration of the layout. Posted work
 * captures the shared container instead of the model, so it can still finish after the model is
 * gone.
 */
#include "adsdk/native/UniNativeAd.h"

#include <fmt/core.h>

#include <stdexcept>

namespace quillon::ConfigUtility {

void UniNativeAdBase::LoadAd(std::shared_ptr<utility::NativeAd> libraryAd) {
  androidNativeAd = std::move(libraryAd);
  if (adContainer) return;
  adContainer =
      std::make_shared<NativeAdContainer>(NativeAdContainer{utility::AdLibrary::getInstance(), androidNativeAd});
}

void UniNativeAdBase::LoadAdFromData() {
  if (!handler) {
    throw std::logic_error("Native ad was loaded before it was registered. Ensure RegisterGameObject () are called.");
  }
  const auto data = androidNativeAd ? androidNativeAd->getNativeAdData() : std::nullopt;
  if (!data) return;
  // Assigns the text fields alone; the handler and the ad objects stay as they are.
  NativeAdData::operator=(*data);
  if (SponsoredTranslation.empty()) SponsoredTranslation = "Ad";
}

int UniNativeAdBase::RegisterObjectsForInteraction(const utility::NativeAdLayout& layout) {
  if (!androidNativeAd || !androidNativeAd->getNativeAdData()) return -1;
  adContainer->context.runOnUiThread([container = adContainer, layout] {
    // When populate answers none, a view from an earlier call is kept.
    if (auto view = container->bridgedNativeAd->populate(layout)) container->adview = std::move(view);
  });
  return 0;
}

void UniNativeAdBase::SetViewVisibility(bool visible) {
  if (!adContainer) return;
  adContainer->context.runOnUiThread([container = adContainer, visible] {
    if (container->adview) container->adview->setVisibility(visible);
  });
}

std::string UniNativeAdBase::ToString() const {
  return fmt::format("[NativeAd: AdvertiserName={0}, Body={1}", AdvertiserName, Body);
}

void UniNativeAdBase::Reset() {
  // Each pointer is cleared as it is taken, so a second run, such as the destructor's after
  // Dispose, finds nothing to release.
  if (const auto old = std::exchange(handler, nullptr)) old->RemoveFromParent();
  if (const auto container = std::exchange(adContainer, nullptr); container && container->bridgedNativeAd) {
    container->context.runOnUiThread([container] {
      container->bridgedNativeAd->destroy();
      if (container->adview) container->adview->removeFromParent();
    });
  }
  androidNativeAd = nullptr;
  NativeAdData::operator=({});
}

}  // namespace quillon::ConfigUtility
