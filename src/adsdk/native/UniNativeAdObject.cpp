/*
 * Shows a native ad in the game's own layout. LoadAd replaces the old model, tells the library
 * where the placeholders lie on the screen and copies the ad's texts into the labels. Hiding and
 * showing must reach both the scene node and the views that the library has laid over it.
 */
#include "adsdk/native/UniNativeAdObject.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace quillon::ConfigUtility {
namespace {

utility::ViewRect ScreenRect(const Node* placeholder) {
  // A placeholder that is not set yields an all-zero rectangle.
  if (!placeholder) return {};
  const Camera& camera = Engine::Current().camera();
  const Rect world = placeholder->WorldRect();
  const Vec2 low = camera.WorldToScreen(Vec3(world.min, 0)), high = camera.WorldToScreen(Vec3(world.max, 0));
  const int left = static_cast<int>(std::nearbyint(low.x));
  // The camera counts y upwards and the library downwards. On a screen 1080 high, corners (100.4,
  // 200) and (300.6, 250) give left 100, top 830, right 100 + 201 = 301 and bottom 830 + 50 = 880.
  const int top = static_cast<int>(std::floor(camera.ScreenSize().y - high.y));
  return {left, top, left + static_cast<int>(std::ceil(high.x - low.x)),
          top + static_cast<int>(std::nearbyint(high.y - low.y))};
}

utility::ViewRect ScreenRect(const Component* placeholder) {
  return ScreenRect(placeholder ? &placeholder->node() : nullptr);
}

void Fill(Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void UniNativeAdObject::OnEnable() {
  const utility::ViewRect media = ScreenRect(mediaView.Get());
  Log::Debug("native ad media: {}, {} to {}, {}", media.left, media.top, media.right, media.bottom);
}

void UniNativeAdObject::LoadResourceAndShowAd(std::shared_ptr<utility::NativeAd> libraryAd) {
  if (!IsActiveAndEnabled()) ShowAd();
  LoadAd(std::move(libraryAd));
}

void UniNativeAdObject::LoadAd(std::shared_ptr<utility::NativeAd> libraryAd) {
  if (nativeAd) nativeAd->Dispose();
  nativeAd = std::make_unique<UniNativeAd>();
  // The handler must be set before LoadAdFromData, which throws without one.
  nativeAd->handler = node().Add<AdHandler>();
  nativeAd->LoadAd(std::move(libraryAd));
  nativeAd->LoadAdFromData();
  // The answer is not used: an ad without data gets no views, and the labels below are then filled
  // with empty texts.
  nativeAd->RegisterObjectsForInteraction({.root = ScreenRect(this),
                                           .media = ScreenRect(mediaView.Get()),
                                           .icon = ScreenRect(iconImage.Get()),
                                           .cta = ScreenRect(callToActionButton.Get()),
                                           .headline = ScreenRect(headline.Get())});

  Log::Debug("Native ad loaded.");
  Fill(advertiserName.Get(), nativeAd->AdvertiserName);
  Fill(socialContext.Get(), nativeAd->SocialContext);
  Fill(body.Get(), nativeAd->Body);
  Fill(sponsored.Get(), nativeAd->SponsoredTranslation);
  Fill(headline.Get(), nativeAd->Headline);
  if (callToActionButton) Fill(callToActionButton->node().GetInChildren<Text>(), nativeAd->CallToAction);
}

bool UniNativeAdObject::isHidden() const { return node().IsActive(); }

void UniNativeAdObject::Reset() {
  HideAd();
  // Destroying the model also posts the removal of the library's views to the UI thread.
  nativeAd.reset();
}

void UniNativeAdObject::SetShown(bool shown) {
  node().SetActive(shown);
  // The library's views are not part of the scene, so deactivating the node would leave them on
  // the screen.
  if (nativeAd) nativeAd->SetViewVisibility(shown);
}

}  // namespace quillon::ConfigUtility
