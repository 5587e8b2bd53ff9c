/*
 * Makes the shared interface elements: pictures, lettering, buttons, counters, lists and popup
 * frames. Each function adds nodes under a parent, gives them default sizes and looks, and answers
 * a piece or a small bundle that callers adjust by chained calls. The larger elements are put
 * together from the smaller ones, and every button passes through `TapAreaOf`. Chained calls act
 * at once and later ones override earlier ones, so their order can matter. `JoinRows` works
 * differently: it walks a finished tree and links captions.
 */
#include "content/kit/Kit.h"

#include <map>

#include "core/language/LanguageText.h"
#include "core/popup/Popup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "screens/widgets/AFXButton.h"
#include "screens/widgets/ButtonScale.h"
#include "screens/widgets/CircleOutline.h"
#include "screens/widgets/DataHolders.h"
#include "screens/widgets/Followers.h"
#include "screens/widgets/TextGradient.h"
#include "screens/widgets/TweenBySelf.h"

namespace quillon::kit {
namespace {

// Height of a line's box as a multiple of the font size: 48 gives 72.
constexpr float kLineHeight = 1.5f;
constexpr float kCaptionMargin = 32;

// `name` completes the sprite names, as in "button_green", "round_green" and "badge_green", so a
// hue can be used for an element only where such a picture exists.
struct HueLook {
  std::string name;
  Color shade;
};

const HueLook& LookOf(Hue hue) {
  // Indexed by the enum's value, so the entries have to stand in the order of `Hue`.
  static const HueLook looks[] = {{"green", Rgb(0x23701a)}, {"blue", Rgb(0x14498f)},   {"orange", Rgb(0xa34e08)},
                                  {"red", Rgb(0x7a1c1a)},   {"purple", Rgb(0x4a2190)}, {"grey", Rgb(0x57524b)}};
  return looks[hue];
}

// `Kind` has to be a `Button` or derive from it, since the answer refers to it as one.
template <class Kind>
ButtonPiece TapAreaOf(Node& parent, float width, float height) {
  Node& node = parent.Child("Button").Sized(width, height);
  // Fully transparent, yet still a target for touches: this image is what gives the area its
  // extent.
  PicturePiece(node.Add<Image>()).Tinted({1, 1, 1, 0}).Blocking();
  auto& button = node.Add<Kind>();
  node.Add<AFXButton>();
  node.Add<ButtonScale>().tarScl = 0.92f;
  return ButtonPiece(button);
}

/// A button with a coloured face.
ButtonPiece Faced(Node& parent, const std::string& face, float width, float height) {
  const ButtonPiece button = TapAreaOf<BtnColor>(parent, width, height);
  auto& image = *button.node().Get<Image>();
  image.sprite = Sprite::Load("Sprites/UI/" + face);
  // The tap area's image is reused for the face, and its alpha of 0 would leave the sprite unseen.
  image.color = kWhite;
  return button;
}

}  // namespace

Color Shade(Hue hue) { return LookOf(hue).shade; }

// Resets the height to one line and keeps the width, so it belongs before `Wrap` or `Stretched`,
// whose box it would otherwise undo.
LabelPiece LabelPiece::Font(float size) const {
  (*this)->fontSize = size;
  return Sized(node().Size().x, size * kLineHeight);
}

LabelPiece LabelPiece::Wrap(float width, int lines) const {
  (*this)->wrap = true;
  // Uses the font size of the moment: 48 with three lines gives 48 * 1.5 * 3 = 216.
  return Sized(width, (*this)->fontSize * kLineHeight * static_cast<float>(lines));
}

// This and `Outlined` each replace the other's colour and outline, so the last one called decides.
LabelPiece LabelPiece::Ink(Color color) const {
  (*this)->color = color;
  (*this)->outline.reset();
  return self();
}

LabelPiece LabelPiece::Outlined(Color outline) const {
  (*this)->color = kWhite;
  (*this)->outline = outline;
  return self();
}

LabelPiece LabelPiece::Gilded(Color bottom, Color outline, float reach) const {
  // Adds new components on each call, so it is meant to be called once for a label.
  auto& gradient = node().Add<TextGradient>();
  gradient.startColor = kWhite;
  gradient.endColor = bottom;
  // After the gradient, so that the copies behind the letters keep the outline's colour.
  auto& ring = node().Add<CircleOutline>();
  ring.effectColor = outline;
  ring.effectDistance = {reach, reach};
  ring.SetFirstSample(8);
  ring.SetSampleIncrement(8);
  return self();
}

ButtonPiece ButtonPiece::WithIcon(std::string_view icon, float size) const {
  // At the default size of 84 the icon's centre is 32 + 42 = 74 from the left edge, and the
  // caption then starts at 32 + 84 + 12 = 128.
  Icon(node(), icon, size).Anchored(anchor::kLeft).At(kCaptionMargin + size / 2, kFaceRise);
  Caption().node().Stretched(kCaptionMargin + size + 12, 2 * kFaceRise, kCaptionMargin, 0);
  return self();
}

// Looks the label up by its node's name, so it works for buttons made with a key, even an empty
// one, and not for blank, icon or round buttons.
Text& ButtonPiece::Caption() const { return *Ref<Text>(Ref<Node>(node().Find("Caption"))->Get<Text>()); }

PicturePiece PicturePiece::Before(Text& text, float gap) const {
  auto& before = node().Add<BeforeText>();
  before.text = text;
  before.gap = gap;
  return self();
}

PicturePiece Picture(Node& parent, std::string_view path) {
  auto& image = parent.Child(std::string(path)).Add<Image>();
  image.sprite = Sprite::Load("Sprites/" + std::string(path));
  // Has to follow the sprite, whose size it takes. `Sized` can override it afterwards.
  image.SetNativeSize();
  return PicturePiece(image);
}

PicturePiece Icon(Node& parent, std::string_view name, float size) {
  return Picture(parent, "Icon/" + std::string(name)).Sized(size, size);
}

PicturePiece Fill(Node& parent, Color color) {
  return PicturePiece(parent.Child("Fill").Add<Image>()).Stretched().Tinted(color);
}

PicturePiece Rays(Node& parent, float size, Color color) {
  const PicturePiece rays = Picture(parent, kRaysPicture).Sized(size, size).Tinted(color);
  auto& turn = rays.node().Add<TweenBySelf>();
  turn.isRoate = true;
  turn.rotateFq = 24;
  return rays;
}

LabelPiece Label(Node& parent, std::string key, std::vector<std::string> arguments) {
  const LabelPiece label = Lettering(parent);
  // Without a `LanguageText` nothing ties the label to a key, so text written by code can stay.
  // The arguments go unused in this case.
  if (key.empty()) return label;
  auto& source = label.node().Add<LanguageText>();
  source.Key = std::move(key);
  source.para1 = std::move(arguments);
  return label;
}

LabelPiece Lettering(Node& parent, std::string text) {
  auto& label = parent.Child("Text").Add<Text>();
  label.text = std::move(text);
  return LabelPiece(label).Font(48).Width(900).Ink(kInk);
}

ButtonPiece TapArea(Node& parent, float width, float height) {
  // Qualified, because within this namespace `Button` names the functions below.
  return TapAreaOf<quillon::Button>(parent, width, height);
}

ButtonPiece Button(Node& parent, Hue hue) { return Faced(parent, "button_" + LookOf(hue).name, 440, 150); }

ButtonPiece Button(Node& parent, Hue hue, std::string key) {
  const ButtonPiece button = Button(parent, hue);
  // The bottom inset of 20 against 0 at the top lifts the caption's middle by 10, which is
  // `kFaceRise`, so it is centred on the face and not on the lip. `Stretched` comes last because
  // `Font` sets a size.
  Label(button, std::move(key))
      .Named("Caption")
      .Font(58)
      .Outlined(hue)
      .Stretched(kCaptionMargin, 2 * kFaceRise, kCaptionMargin, 0);
  return button;
}

ButtonPiece IconButton(Node& parent, Hue hue, std::string_view icon, float size) {
  // Slightly taller than wide: the default is 136 x 144, with an icon of about 87.
  const ButtonPiece button = Button(parent, hue).Sized(size, size + 8);
  Icon(button, icon, size * 0.64f).At(0, kFaceRise - 1);
  return button;
}

ButtonPiece RoundButton(Node& parent, Hue hue, std::string_view icon, float size) {
  const ButtonPiece button = Faced(parent, "round_" + LookOf(hue).name, size, size);
  Icon(button, icon, size * 0.52f).At(0, size * 0.05f);
  return button;
}

CounterParts Counter(Node& parent, std::string_view icon, float width) {
  Node& root = parent.Child("Counter").Sized(width, 96);
  // The plate starts 30 from the left and its number 70 further in, at 100. The icon, 104 wide
  // around 46, ends at 98, so the two do not meet.
  const PicturePiece plate = Picture(root, "UI/pill").Named("bg").Stretched(30, 6, 0, 8);
  const LabelPiece number = Lettering(plate).Font(50).Stretched(70, 4, 24, 0);
  // The icon is made after the plate, and so lies over its end.
  return {root, Icon(root, icon, 104).Anchored(anchor::kLeft).At(46, 0), number};
}

BadgeParts Badge(Node& parent, Hue hue, std::string text) {
  const PicturePiece disc = Picture(parent, "UI/badge_" + LookOf(hue).name);
  const LabelPiece number = Lettering(disc, std::move(text)).Font(38).Width(50).Ink(kWhite).At(0, 3);
  // Lets longer numbers shrink further to fit the 50 units they have on the disc.
  number->minScale = 0.3f;
  return {disc, number};
}

PicturePiece Bar(Node& parent, Vec2 position, Vec2 size, bool gold) {
  const PicturePiece trough = Picture(parent, "UI/bar_back").At(position.x, position.y).Sized(size.x, size.y);
  // Inset by 6 on every side, so the fill follows the trough when that is resized: 300 x 40 leaves
  // 288 x 28.
  return Picture(trough, gold ? "UI/bar_fill_gold" : "UI/bar_fill_green").Stretched(6, 6, 6, 6);
}

ScrollRect& ScrollView(Node& parent, Vec2 size, float contentHeight) {
  Node& view = parent.Child("ScrollView").Sized(size.x, size.y);
  PicturePiece(view.Add<Image>()).Tinted({1, 1, 1, 0}).Blocking();
  view.Add<RectClip>();
  auto& scroll = view.Add<ScrollRect>();
  // Anchor and pivot are both at the top, so a change of the content's height moves only its lower
  // end.
  scroll.content = view.Child("Content").Anchored(anchor::kTop).Pivoted(anchor::kTop).Sized(size.x, contentHeight);
  return scroll;
}

void JoinRows(Node& root) {
  // Under a layout group every child counts as a cell; elsewhere only children that are buttons
  // do.
  const bool cells = root.Get<LayoutGroup>() != nullptr;
  // The key is the node's name with the font size, so the "Caption" labels of two buttons at 58
  // form one row, while one at 42 stays apart.
  std::map<std::pair<std::string, float>, std::vector<Text*>> rows;
  for (const auto& holder : root.Children()) {
    if (!cells && !holder->Get<quillon::Button>()) continue;
    for (const auto& child : holder->Children()) {
      Text* label = child->Get<Text>();
      // Labels that already belong to a row are left in it.
      if (label && !label->row) rows[{child->name, label->fontSize}].push_back(label);
    }
  }
  // Labels were gathered holder by holder, so the first and the last share a parent only if all of
  // them do. That also rules out a label on its own.
  for (auto& [part, labels] : rows) {
    // Two labels on one button are not a row of choices.
    if (labels.front()->node().Parent() == labels.back()->node().Parent()) continue;
    auto& row = labels.front()->node().Add<TextRow>();
    for (Text* label : labels) row.Add(*label);
  }
  // Rows form only among siblings, so every level of the tree is searched in turn.
  for (const auto& child : root.Children()) JoinRows(*child);
}

FrameParts PopupFrame(Popup& popup, std::string titleKey, Vec2 size, Node* parent) {
  popup.node().Stretched();
  Node& body = Picture(parent ? *parent : popup.node(), "UI/popup_frame").Sized(size.x, size.y).Blocking();
  // A frame 860 wide gets a ribbon of 640 and a title box of 500. From 920 upwards the ribbon
  // stays at 700. The title's width is positive only for frames wider than 360.
  const float ribbonWidth = std::min(size.x - 220, 700.0f);
  const PicturePiece ribbon = Picture(body, "UI/ribbon").Anchored(anchor::kTop).At(0, -16).Sized(ribbonWidth, 156);
  const LabelPiece title =
      Label(ribbon, std::move(titleKey)).Font(66).Width(ribbonWidth - 140).Outlined(Orange).At(0, kFaceRise);
  const ButtonPiece close = RoundButton(body, Red, "close").Anchored(anchor::kTopRight).At(-40, -36);
  close.OnTap(HANDLER(popup, OnESCBtnClick));
  // The sound component is already there, added by `TapAreaOf`; only its type is changed.
  close.node().Get<AFXButton>()->UIAFXType = UIAFX::close_click;
  return {body, title, close};
}

}  // namespace quillon::kit
