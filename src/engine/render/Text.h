#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/text/TextLayout.h"

namespace quillon {

class TextRow;

/// Colours for the corners of each letter.
struct CornerColors {
  static CornerColors Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }

  Color topLeft = kWhite;
  Color topRight = kWhite;
  Color bottomLeft = kWhite;
  Color bottomRight = kWhite;
};

/// Lettering in its node's rectangle; a side of length 0 sets no limit. It is laid out only when drawn or measured.
class Text : public Graphic {
 public:
  /// UTF-8.
  std::string text;
  float fontSize = 48;
  /// Where the lines sit in the rectangle, like an anchor: `anchor::kLeft`, `anchor::kTop` and so on.
  Vec2 alignment{0.5f, 0.5f};
  /// Breaks lines at the rectangle's width.
  bool wrap = false;
  /// A text that does not fit shrinks, down to this share of `fontSize`; 1 keeps the size.
  float minScale = 0.5f;
  float lineSpacing = 1;
  /// Reads <color=#rrggbb>...</color>. Switch it off for what a player typed.
  bool richText = true;
  /// Multiplies the colour.
  std::optional<CornerColors> gradient;

  std::optional<Color> outline;
  /// How far the outline reaches all round, and how much further below, as shares of the font size.
  float outlineWidth = 0.085f;
  float outlineDrop = 0.07f;

  /// The width of the longest line at `fontSize`, unwrapped.
  float PreferredWidth() const;
  /// The height at `fontSize`, wrapped if `wrap` is set.
  float PreferredHeight() const;
  /// Shrinks with the other labels of a row of choices, to the same share of its font size.
  Ref<TextRow> row;

  /// The font size after shrinking.
  float FittedFontSize() const { return FitInRow().fontSize; }
  /// The lines as drawn, in ems of `FittedFontSize()`.
  const TextLayout& Layout() const { return FitInRow().layout; }
  /// Whether it leaves its rectangle even when shrunk.
  bool Overflows() const { return FitInOwnBox().overflows; }
  bool HasMissingGlyph() const;

  void Paint(const PaintContext& context, Mesh& mesh) const override;
  void PaintBackdrop(const PaintContext& context, Mesh& mesh) const override;

 private:
  /// Everything but the text itself that the layout depends on.
  struct Constraints {
    Vec2 box{0};
    float fontSize = 0;
    float minScale = 0;
    float lineSpacing = 0;
    bool wrap = false;
    bool richText = false;
    bool operator==(const Constraints&) const = default;
  };
  struct Fit {
    std::string text;
    Constraints constraints;
    TextLayout layout;
    float fontSize = 0;
    bool overflows = false;
  };

  friend class TextRow;

  /// Shrunk to fit its own rectangle, whatever its row does.
  const Fit& FitInOwnBox() const;
  /// As drawn: shrunk further, to its row's share, if a label beside it needs more room.
  const Fit& FitInRow() const;
  /// Wraps `layout` for that font size and answers the room that it then takes.
  Vec2 Arrange(TextLayout& layout, float size) const;
  void AddLetters(const PaintContext& context, Mesh& mesh, bool asOutline) const;

  mutable Fit fit_;
  mutable Fit drawn_;
};

/// Labels that stand side by side as one row of choices, such as the captions of two buttons, shrink together: each
/// is drawn at the smallest share of its font size that any of those shown needs.
class TextRow : public Component {
 public:
  void Add(Text& label);
  float Scale() const;

 private:
  std::vector<Ref<Text>> labels_;
};

}  // namespace quillon
