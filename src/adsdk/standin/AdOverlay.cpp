/*
 * Draws a banner strip and ad cards on two layers under the engine's persistent node, the card's
 * sorted one above the banner's. SetBanner and ShowCard build their nodes on first use and
 * afterwards only update them; HideCard destroys the card, so the next ShowCard builds a new one.
 * BuildCard fills in the refs that ShowCard moves on and TapsClose tests.
 */
#include "adsdk/standin/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"

namespace quillon {
namespace {

constexpr float kBannerHeight = 120;
constexpr int kBannerOrder = 30000, kCardOrder = 30001;
constexpr Color kSlate = Rgb(0x2b3140), kDimText = Rgb(0x8a93a6), kTrack = Rgb(0x434c61), kGold = Rgb(0xffc933);

Node& AddLayer(const char* name, int sortingOrder) {
  Node& layer = Engine::Current().persistent().Child(name);
  auto& canvas = layer.Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.FitToScreen();
  return layer;
}

Image& AddImage(Node& node, std::string_view sprite, Color color = kWhite) {
  auto& image = node.Add<Image>();
  if (!sprite.empty()) image.sprite = Sprite::Load(sprite);
  image.color = color;
  return image;
}

Text& AddText(Node& node, std::string words, float size, Color color) {
  auto& text = node.Add<Text>();
  text.text = std::move(words);
  text.fontSize = size;
  text.color = color;
  return text;
}

}  // namespace

int AdOverlay::BannerPixels(Vec2 screenSize) {
  const Vec2 pixelsPerUnit = screenSize / Camera::kReferenceSize;
  // The smaller of the two scales decides. Taking off 0.01 before rounding up keeps float noise
  // from adding a pixel: 180.001 gives 180, while 180.4 still gives 181.
  return static_cast<int>(std::ceil(kBannerHeight * std::min(pixelsPerUnit.x, pixelsPerUnit.y) - 0.01f));
}

void AdOverlay::SetBanner(bool shown, bool atTop) {
  if (!banner_) {
    if (!shown) return;
    banner_ = AddLayer("AdBanner", kBannerOrder).Child("Strip").Sized(0, kBannerHeight);
    AddImage(*banner_, {}, kSlate).raycastTarget = true;
    AddText(banner_->Child(), "Ad", 40, kDimText);
  }
  banner_->SetActive(shown);
  const float edge = atTop ? 1 : 0;
  // The pivot doubles as the record of the current edge, so the strip is anchored again only when
  // it changes sides.
  if (banner_->Pivot().y != edge) banner_->Anchored({0, edge}, {1, edge}).Pivoted({0.5f, edge});
}

void AdOverlay::BuildCard(Node& root, AdCard card) {
  AddImage(root, {}, kSlate);
  AddText(root.Child().Anchored(anchor::kTopLeft).At(100, -110), "Ad", 56, kDimText);

  close_ = root.Child("Close").Anchored(anchor::kTopRight).At(-110, -110).Sized(128, 128);
  AddImage(*close_, "Sprites/UI/circle", kTrack);
  AddImage(close_->Child().Sized(72, 72), "Sprites/Icon/close");

  rays_ = root.Child().At(0, 160).Sized(980, 980);
  AddImage(*rays_, "Sprites/UI/rays", kTrack);
  Node& poster = root.Child().At(0, 160);
  if (card == AdCard::kVideo) {
    AddImage(poster.Sized(320, 320), "Sprites/Icon/gift");
  } else {
    AddText(poster, "Ad", 220, kWhite);
  }

  Node& timer = root.Child().At(0, -500).Sized(200, 200);
  AddImage(timer, "Sprites/UI/ring", kTrack);
  progress_ = AddImage(timer.Child().Stretched(), "Sprites/UI/ring", kGold);
  progress_->fill = Image::Fill::Clockwise;
  countdown_ = AddText(timer.Child(), {}, 84, kWhite);
}

void AdOverlay::ShowCard(AdCard card, double elapsedSeconds, double totalSeconds) {
  // The kind of card matters only here; while one is up, later calls change just its rays, ring
  // and number.
  if (!card_) {
    card_ = AddLayer("AdCard", kCardOrder);
    BuildCard(*card_, card);
  }
  rays_->Turned(static_cast<float>(elapsedSeconds * -20));
  progress_->fillAmount = static_cast<float>(elapsedSeconds / totalSeconds);
  // Rounded up, so a 5-second card reads 5 at the start and 1 at 4.2 seconds, and reaches 0 only
  // when the time is up.
  countdown_->text = std::to_string(static_cast<int>(std::ceil(totalSeconds - elapsedSeconds)));
}

void AdOverlay::HideCard() {
  if (card_) card_->Hidden().Destroy();
  // With close_ null, TapsClose returns false until BuildCard has set the refs again.
  card_ = close_ = nullptr;
  closePressed_ = false;
}

bool AdOverlay::TapsClose(const InputFrame& input) {
  if (!close_) return false;
  const bool over = close_->WorldRect().Contains(Engine::Current().camera().ScreenToWorld(input.pointer));
  if (input.pressed) closePressed_ = over;
  close_->SetLocalScale(closePressed_ && input.held ? 0.92f : 1.0f);
  // A tap has to begin and end on the button. The exchange comes before the test of over, so
  // letting go elsewhere forgets the press too.
  return input.released && std::exchange(closePressed_, false) && over;
}

}  // namespace quillon
