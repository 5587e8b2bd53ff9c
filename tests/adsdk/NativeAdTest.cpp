/*
 * Tests that a native ad object fills its placeholders, passes their places to the library and
 * cleans up after itself, and that the ad choices badge opens nothing but web links. A fake ad
 * records the layout it is given and the calls it receives.
 */
#include <gmock/gmock.h>

#include "adsdk/AdTest.h"
#include "adsdk/native/UniNativeAdObject.h"

namespace quillon {
namespace {

using namespace ConfigUtility;

// Ad and view in one object, so `calls` shows the order across both. It has to be owned by a
// shared_ptr, or shared_from_this in populate throws.
struct FakeNativeAd : utility::NativeAd, utility::View, std::enable_shared_from_this<FakeNativeAd> {
  std::optional<utility::NativeAdData> getNativeAdData() override { return {{.Headline = "Better screws"}}; }
  std::shared_ptr<View> populate(const utility::NativeAdLayout& places) override {
    layout = places;
    return shared_from_this();
  }
  void destroy() override { calls += "destroy "; }
  void setVisibility(bool visible) override { calls += visible ? "show " : "hide "; }
  void removeFromParent() override { calls += "remove"; }

  utility::NativeAdLayout layout;
  std::string calls;
};

TEST_F(AdTest, ANativeAdFillsItsPlaceholdersAndGoesWithItsObject) {
  Install({});
  Node& screen = engine.scene().Child();
  screen.Add<Canvas>().FitToScreen();
  // Hidden at first, so the check for IsActiveAndEnabled proves that loading the ad activates it.
  auto& object = screen.Child().Sized(600, 400).Hidden().Add<UniNativeAdObject>();
  object.mediaView = object.node().Child().At(0.3f, 100.5f).Sized(199.4f, 100);
  object.headline = object.node().Child().Add<Text>();
  object.sponsored = object.node().Child().Add<Text>();

  const auto ad = std::make_shared<FakeNativeAd>();
  object.LoadResourceAndShowAd(ad);
  EXPECT_TRUE(object.IsActiveAndEnabled());
  EXPECT_EQ(object.headline->text, "Better screws");
  EXPECT_EQ(object.sponsored->text, "Ad");
  // The placeholder has a fractional position and width, but the library gets whole edges: 641 -
  // 441 = 200 across and 909 - 809 = 100 down.
  EXPECT_EQ(ad->layout.media, (utility::ViewRect{441, 809, 641, 909}));
  EXPECT_EQ(ad->layout.icon, utility::ViewRect{});

  object.HideAd();
  screen.Destroy();
  Ticks(1);
  // The single string fixes both number and order: hidden once, then destroyed, then taken out of
  // its parent.
  EXPECT_EQ(ad->calls, "hide destroy remove");
}

TEST_F(AdTest, AnAdOpensOnlyWebLinks) {
  Node& badge =
      engine.scene().Build("Badge", [](Node& node) { node.Add<AdChoices>().canvasGroup = node.Add<CanvasGroup>(); });
  auto& choices = *badge.Get<AdChoices>();
  for (const char* link : {"file:///etc/passwd", "https://a.example", "httpx://a", "--help", "", "HTTP://b.example"}) {
    choices.linkURL = link;
    choices.AdChoicesTapped();
  }
  // "httpx" must not pass for its first four letters, while a scheme in capitals still counts.
  EXPECT_THAT(platform.Links(), testing::ElementsAre("https://a.example", "HTTP://b.example"));
}

}  // namespace
}  // namespace quillon
