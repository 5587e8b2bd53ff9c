#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/Piece.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"

namespace quillon {
class Popup;
class ScrollRect;
}  // namespace quillon

/// The parts that give every screen the same look. Lengths are canvas units, from the middle of the parent.
namespace quillon::kit {

enum Hue { Green, Blue, Orange, Red, Purple, Grey };

/// The dark shade of a hue, for the outline of lettering on it.
Color Shade(Hue hue);
inline constexpr Color kInk = Rgb(0x6b3a17);
inline constexpr Color kSoftInk = Rgb(0xa9784a);
inline constexpr Color kCream = Rgb(0xfff4dc);

/// What the ad banner takes from the bottom of the screen.
inline constexpr float kBannerHeight = 120;
/// Buttons have a lip, so the middle of their face lies this far above their centre.
inline constexpr float kFaceRise = 10;

/// Sorting orders. Boards and screws lie between the panel and the display.
namespace order {
inline constexpr int kBackground = -100, kDisplay = 90, kPopups = 100, kToast = 1000, kTransition = 2000;
}

struct PicturePiece : Piece<PicturePiece, Image> {
  using Piece::Piece;
  PicturePiece Tinted(Color color) const { return (*this)->color = color, self(); }
  /// It stops taps from reaching what lies behind.
  PicturePiece Blocking() const { return (*this)->raycastTarget = true, self(); }
  /// Stands `gap` before the first letter of a one-line text beside it, however wide the text is drawn.
  PicturePiece Before(Text& text, float gap) const;
  /// A large picture that grows or fades in, whose first frames nobody misses, need not hold them up.
};

/// Lettering shrinks to stay in its box, which is 900 wide and one line high until it is changed.
struct LabelPiece : Piece<LabelPiece, Text> {
  using Piece::Piece;
  /// The font size; the box becomes one line of it high.
  LabelPiece Font(float size) const;
  LabelPiece Width(float width) const { return Sized(width, node().Size().y); }
  /// Breaks lines to fill a box that is so many lines of the present font high.
  LabelPiece Wrap(float width, int lines = 3) const;
  /// Plain letters in that colour.
  LabelPiece Ink(Color color) const;
  /// White letters with an outline.
  LabelPiece Outlined(Color outline) const;
  LabelPiece Outlined(Hue hue = Blue) const { return Outlined(Shade(hue)); }
  /// Large letters that turn from white at their tops to `bottom`, in a round outline of `outline` that reaches
  /// `reach` all round.
  LabelPiece Gilded(Color bottom, Color outline, float reach) const;
  /// Starts, or ends, at the label's position.
  LabelPiece Left() const { return (*this)->alignment.x = 0, Pivoted(anchor::kLeft); }
  LabelPiece Right() const { return (*this)->alignment.x = 1, Pivoted(anchor::kRight); }
};

struct ButtonPiece : Piece<ButtonPiece, quillon::Button> {
  using Piece::Piece;
  ButtonPiece OnTap(TapHandler handler) const { return (*this)->OnTap(std::move(handler)), self(); }
  /// Puts "Sprites/Icon/<icon>" at the left of the caption.
  ButtonPiece WithIcon(std::string_view icon, float size = 84) const;
  /// The text of a button made with a caption.
  Text& Caption() const;
};

/// "Sprites/<path>" at its own size. Pictures with a border stretch without distortion.
PicturePiece Picture(Node& parent, std::string_view path);
/// "Sprites/Icon/<name>", `size` across.
PicturePiece Icon(Node& parent, std::string_view name, float size);
/// A plain colour over the whole parent.
PicturePiece Fill(Node& parent, Color color);
/// The picture of `Rays`.
inline constexpr std::string_view kRaysPicture = "UI/rays";
/// A sunburst that turns slowly, to stand behind a prize.
PicturePiece Rays(Node& parent, float size, Color color = Rgb(0xffd76a));

/// The text of a language key, which follows the language. Brown, for a cream ground.
LabelPiece Label(Node& parent, std::string key, std::vector<std::string> arguments = {});
/// Lettering that is given literally, or that code writes.
LabelPiece Lettering(Node& parent, std::string text = {});

/// An unseen area that takes taps, sinks with all on it, and clicks.
ButtonPiece TapArea(Node& parent, float width, float height);
/// A blank button, 440 x 150 until it is sized.
ButtonPiece Button(Node& parent, Hue hue);
/// The same, captioned with a language key's text; an empty key leaves the caption to code.
ButtonPiece Button(Node& parent, Hue hue, std::string key);
ButtonPiece IconButton(Node& parent, Hue hue, std::string_view icon, float size = 136);
ButtonPiece RoundButton(Node& parent, Hue hue, std::string_view icon, float size = 124);

/// A cream plate with an icon on its left end, and the number on it.
struct CounterParts {
  Node& root;
  PicturePiece icon;
  LabelPiece number;
};
CounterParts Counter(Node& parent, std::string_view icon, float width = 260);

/// A small disc for a button's corner, red or green, and the number on it.
struct BadgeParts {
  Node& root;
  LabelPiece number;
};
BadgeParts Badge(Node& parent, Hue hue, std::string text = {});

/// A trough with a fill inside it; the answer is the fill, and its parent the trough.
PicturePiece Bar(Node& parent, Vec2 position, Vec2 size, bool gold = false);

/// A clipped vertical list. Its `content` hangs from the top and is `contentHeight` high.
ScrollRect& ScrollView(Node& parent, Vec2 size, float contentHeight);

/// Makes rows of the captions of choices that stand side by side: sibling buttons, and the cells of a laid-out list.
/// The labels directly on them that play the same part (the same name and font size) shrink together, so that no
/// caption of a row is drawn smaller than its neighbours on its own. Runs on every template once it is built.
void JoinRows(Node& root);

/// A popup's wooden frame with its ribbon and close button, which is bound to `OnESCBtnClick`. The cream sheet lies
/// 34 in from the sides, 50 from the bottom and 86 from the top; the ribbon hangs to 100 below the top.
struct FrameParts {
  Node& body;
  LabelPiece title;
  ButtonPiece close;
  operator Node&() const { return body; }
};
/// An empty key leaves the title to code. The frame stands in the popup's node, unless `parent` is given.
FrameParts PopupFrame(Popup& popup, std::string titleKey, Vec2 size, Node* parent = nullptr);

}  // namespace quillon::kit
