#pragma once

#include "adsdk/AdLibrary.h"
#include "adsdk/native/AdHandler.h"

namespace quillon::ConfigUtility {

/// What the UI thread needs of a native ad; it may outlive the model.
struct NativeAdContainer {
  utility::AdLibrary& context;
  std::shared_ptr<utility::NativeAd> bridgedNativeAd;
  /// UI thread only.
  std::shared_ptr<utility::View> adview;
};

/// A native ad's texts, and the library's views that belong to them.
class UniNativeAdBase : public utility::NativeAdData {
 public:
  UniNativeAdBase() = default;
  UniNativeAdBase(const UniNativeAdBase&) = delete;
  virtual ~UniNativeAdBase() { Reset(); }

  Ref<AdHandler> handler;

  virtual void Dispose() { Reset(); }
  virtual void LoadAd(std::shared_ptr<utility::NativeAd> libraryAd);
  /// Has the library lay its views over those places. Answers 0, or -1 when the ad has no data.
  virtual int RegisterObjectsForInteraction(const utility::NativeAdLayout& layout);
  /// Reads the texts, if the ad has any. Throws without a handler.
  virtual void LoadAdFromData();

  void SetViewVisibility(bool visible);
  std::string ToString() const;

 private:
  void Reset();

  std::shared_ptr<utility::NativeAd> androidNativeAd;
  std::shared_ptr<NativeAdContainer> adContainer;
};

class UniNativeAd final : public UniNativeAdBase {};

}  // namespace quillon::ConfigUtility
