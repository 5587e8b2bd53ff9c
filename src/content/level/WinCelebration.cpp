/*
 * Assembles the popup for a won stage as a node tree: a dimmed backdrop, confetti, fireworks and
 * two banners, all wired into the fields of one GameOverPopup. Movement is set up as data, since
 * each part gets an Animator clip or a particle delay, and kLanded and kFalls keep those times in
 * step. BuildGameOver makes the two banner nodes first and then hands each to its own builder.
 * CelebrationAhead stands apart: a scene calls it while it is being built, so that the pictures
 * are ready before the popup is wanted.
 */
#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PicturesAhead.h"
#include "engine/tween/Animator.h"
#include "screens/level/GameOverPopup.h"
#include "screens/widgets/Followers.h"

namespace quillon {
namespace {

using Track = AnimationClip::Track;

/// Times count from the opening: the banners have landed and the title starts at 1 s, and they fall at 3 s.
constexpr float kLanded = 1;
constexpr float kFalls = 3;
/// The title stays readable in front of the confetti that the panel adds.
constexpr int kTitleOrder = 200;
constexpr std::string_view kIcons = "Banner/win_icons", kBackBoard = "Banner/plank_teal",
                           kFrontBoard = "Banner/plank_red", kTrophy = "Icon/trophy", kStar = "Icon/star";
/// Those of its pictures that are large or come in its first frames, which its scene reads ahead.
constexpr std::string_view kPictures[] = {kIcons,  kBackBoard, kFrontBoard,      kit::kLaurelPicture,
                                          kTrophy, kStar,      kit::kRaysPicture};

// The assignment replaces the whole clip list and each call adds an Animator, so all the tracks of
// a node go into one call.
void Animate(Node& node, std::vector<Track> tracks) { node.Add<Animator>().clips = {{"Show", std::move(tracks)}}; }

// The keys are offsets from the start time. The trophy, with a start of 0.65 and a peak of 1.2,
// grows from 0 to 1.2 at 0.83 s, dips to 0.94 at 0.97 s and rests at 1 from 1.09 s.
Track PopIn(Node& node, float at, float peak = 1.3f) {
  return {node, Track::kScale, {{at, 0}, {at + 0.18f, peak}, {at + 0.32f, 0.94f}, {at + 0.44f, 1}}};
}

// The popup is given only the board of each banner, so the other pictures are tied to that board
// here. Pass the same board that went into the popup's field.
void FadeWith(const Ref<Image>& banner, Image& picture) {
  auto& follower = picture.node().Add<ColorFlow>();
  follower.isImage = true;
  follower.myOwnner_Image = banner;
  follower.mySprite_Image = picture;
}

// The start time becomes the delay of the burst, on the same clock as the tracks. The colour fills
// two of the three entries in the list, beside one white. The node is returned so that the caller
// can place it.
Node& Firework(Node& parent, float at, Color color, float reach = 1) {
  auto& sparks = parent.Child("Firework").Scaled(reach).Add<ParticleSystem>();
  sparks.settings = {.sprites = {Sprite::Load("Sprites/Particle/star"), Sprite::Load("Sprites/Particle/sparkle")},
                     .burst = 26,
                     .delay = at,
                     .lifetime = {0.6f, 1},
                     .speed = {500, 900},
                     .gravity = 260,
                     .drag = 4,
                     .size = {26, 52},
                     .spin = {-200, 200},
                     .colors = {color, color, kWhite},
                     .sizeOverLife = {{0.5f, 1}, {1, 0.2f}}};
  return sparks.node();
}

/// Two crossed boards, from behind which the trophy springs up in its wreath.
void BuildBackBanner(GameOverPopup& popup, Node& banner) {
  const kit::PicturePiece rays = kit::Rays(banner.Child("Sun").At(0, 260), 1500, Rgb(0xffb030, 0.8f));
  rays->OwnMaterial().properties.additive = true;
  // The scale track drives the parent and leaves the transform of the rays themselves alone. The
  // sun is full size from 1.1 s to 3 s and gone at 3.4 s.
  Node& sun = *rays.node().Parent();
  Animate(sun, {{sun, Track::kScale, {{0.5f, 0}, {1.1f, 1}, {kFalls, 1}, {kFalls + 0.4f, 0}}}});

  // Starts with alpha 0 and is the board that the popup holds; the second plank, turned the other
  // way to make the cross, follows it, as do the laurels and the trophy.
  const kit::PicturePiece board = kit::Picture(banner, kBackBoard).Turned(-17).Tinted({1, 1, 1, 0});
  popup.Block_2_CG = board;
  // An empty node that only carries the measures of the banner.
  popup.Block_2_Rect = banner.Child("Size").Sized(1000, 250);
  FadeWith(board, *kit::Picture(banner, kBackBoard).Sized(1000, 250).Turned(17));

  for (const float side : {-1.0f, 1.0f}) {
    Node& laurel = kit::Laurel(banner, side).At(side * 150, 110);
    FadeWith(board, *laurel.GetInChildren<Image>());
    // Mirrors the swing: the left branch (side -1) goes from -28 degrees to 7, the right one from
    // 28 to -7.
    const float out = -side * 7;
    Animate(laurel, {PopIn(laurel, 0.85f, 1.15f),
                     {laurel, Track::kAngle, {{0.85f, -4 * out}, {1.3f, out}, {2, 0}, {2.7f, out}, {3.4f, 0}}}});
  }
  // Pivoted at its foot, so that it grows upwards and rocks about its base.
  const kit::PicturePiece trophy = kit::Picture(banner, kTrophy).Sized(440, 440).Pivoted(anchor::kBottom).At(0, 92);
  FadeWith(board, *trophy);
  Animate(trophy, {PopIn(trophy, 0.65f, 1.2f),
                   {trophy, Track::kAngle, {{1.7f, 0}, {1.85f, 6}, {2.05f, -6}, {2.25f, 3}, {2.45f, 0}}}});
}

/// The board that bears the title, with three stars that are stamped on below it.
void BuildFrontBanner(GameOverPopup& popup, Node& banner) {
  const kit::PicturePiece board = kit::Picture(banner, kFrontBoard);
  popup.Block_1_CG = board;
  popup.Block_1_Rect = banner.Child("Size").Sized(1000, 270);
  popup.myTextAnimotor = kit::TitleLetters(banner.Child("Title").At(0, 24), 128, 720, Rgb(0x7a1c1a));
  // The letters have a layer number of their own, so the banner's canvas and each letter layer
  // must get the same order. The loop has to come after TitleLetters, which fills the layers.
  banner.Add<Canvas>().sortingOrder = kTitleOrder;
  for (const auto& layer : popup.myTextAnimotor.layers) layer->myItemsLayer = kTitleOrder;

  // The stars land from left to right at 1.45, 1.63 and 1.81 s, each with its sparks 0.1 s later.
  float at = kLanded + 0.45f;
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    const Vec2 place(side * 200, side == 0 ? -215 : -185);
    Firework(banner, at + 0.1f, Rgb(0xffd76a), 0.7f).At(place.x, place.y);
    const float size = side == 0 ? 220 : 170;
    const kit::PicturePiece star = kit::Picture(banner, kStar).Sized(size, size).At(place.x, place.y);
    FadeWith(board, *star);
    Animate(star, {PopIn(star, at, 1.45f), {star, Track::kAngle, {{at, 100}, {at + 0.35f, side * 14}}}});
    at += 0.18f;
  }
  // It rocks as it lands, and tips over as it falls, like a board that has lost its screws.
  Animate(banner, {{banner, Track::kAngle, {{0.3f, 12}, {0.7f, -4}, {1, 1.5f}, {1.3f, 0}, {kFalls, 0}, {4.4f, -34}}}});
}

void BuildGameOver(Node& root) {
  auto& popup = root.Stretched().Add<GameOverPopup>();
  Node& backdrop = root.Child("Backdrop").Stretched();
  Animate(backdrop, {{backdrop, Track::kAlpha, {{0, 0}, {0.3f, 1}}}});
  backdrop.Add<CanvasGroup>();
  popup.Mask = kit::Fill(backdrop, Rgb(0x24135c, 0.9f)).Blocking();
  popup.WinIcons = kit::Picture(backdrop, kIcons);
  // Empty nodes that mark two positions. They are children of the backdrop, like the icons, so
  // that all three share one coordinate space.
  popup.oriPos = backdrop.Child("DriftStart").At(-80, -130);
  popup.tarPos = backdrop.Child("DriftEnd").At(1500, 2400);

  for (const float side : {-1.0f, 1.0f}) {
    kit::ConfettiCannon(root, side * 14).At(side * 560, -900);
    kit::ConfettiCannon(root, side * 18, kLanded).At(side * 520, -120);
  }
  // The bursts begin between the landing at 1 s and the fall at 3 s; sparks of the last one can
  // live until 3.5 s.
  Firework(root, 1.5f, Rgb(0x6fd3ff)).At(-340, 660);
  Firework(root, 1.9f, Rgb(0xff8fc7)).At(330, 720);
  Firework(root, 2.2f, Rgb(0x9bea5e)).At(-280, -560);
  Firework(root, 2.5f, Rgb(0xffd76a)).At(300, -500);

  popup.centerTrs = root.Child("Centre").At(0, -20);
  popup.bottomTrs = root.Child("Exit").Anchored(anchor::kBottom).At(0, -700);
  // Both banners wait 300 above the top edge. These fields must be set before the two builders
  // below, which are given the nodes through them.
  popup.Block_2 = root.Child("BackBanner").Anchored(anchor::kTop).At(0, 300);
  popup.Block_1 = root.Child("FrontBanner").Anchored(anchor::kTop).At(0, 300);
  BuildBackBanner(popup, *popup.Block_2);
  BuildFrontBanner(popup, *popup.Block_1);
}

}  // namespace

void kit::CelebrationAhead(Node& scene) {
  auto& ahead = scene.Child("CelebrationPictures").Add<PicturesAhead>();
  for (const std::string_view picture : kPictures)
    ahead.sprites.push_back(Sprite::Load("Sprites/" + std::string(picture)));
}

void RegisterWinCelebration(Templates& templates) { templates.Add("Prefabs/Popup/GameOver", BuildGameOver); }

}  // namespace quillon
