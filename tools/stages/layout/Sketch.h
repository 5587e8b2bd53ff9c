#pragma once

#include <string>

#include "stages/layout/Footprint.h"

namespace quillon::stages {

/// A drawing of boards and their pins, made stroke by stroke from the back to the front. It may well be impossible
/// to build; `Assemble` finds that out.
///
///     sketch.Paint().Bar({-3, 0}, {0, 3}).Mirror();  // A gable in one colour.
class Sketch {
 public:
  static constexpr float kBarWidth = 0.9f;

  struct Piece {
    Config::Block board;  ///< Not yet drilled or stacked.
    Points pins;
    int paint = 0;  ///< Pieces of one paint share a layer where they can; higher paints lie in front.
  };

  /// Begins a new colour, in front of all others. `Mirror`, `Flip` and `Spin` copy the boards of this colour.
  Sketch& Paint();
  /// Begins a new colour behind all others.
  Sketch& PaintBehind();

  /// A bar pinned at `a` and `b` that sticks out by `overhang` more than it has to.
  Sketch& Bar(Point a, Point b, float width = kBarWidth, float overhang = 0);
  /// A shape, turned and scaled until its first two `drills` lie on `a` and `b`. All of `drills` are pinned.
  Sketch& Span(const std::string& shape, Point a, Point b, const std::vector<int>& drills = {0, 1});
  /// A long shape from `a` to `b`, or a bar where that shape would come out too thin or too fat.
  Sketch& Link(const std::string& shape, Point a, Point b);
  /// Links from each point to the next.
  Sketch& Path(const Points& points, const std::string& shape = "bar");
  /// A shape at a place, pinned at the listed `drills`.
  Sketch& Stamp(const std::string& shape, Point centre, float scale, float degrees, const std::vector<int>& drills);
  /// One more pin for the last board.
  Sketch& Pin(Point point);

  /// Adds the mirror image across the vertical axis.
  Sketch& Mirror();
  /// Adds the mirror image across the horizontal axis.
  Sketch& Flip();
  /// Adds copies turned about `centre`, to make `count` in all.
  Sketch& Spin(int count, Point centre = {0, 0});

  /// Replaces the drawing by one copy at each offset, every other one facing the other way if asked.
  void Repeat(const Points& offsets, bool alternate = false);
  void Move(Point offset);
  void Turn(float degrees);
  /// Enlarges the drawing about the origin. Bars grow longer but not wider.
  void Scale(float factor);

  const std::vector<Piece>& Pieces() const { return pieces_; }
  int Count() const { return static_cast<int>(pieces_.size()); }
  /// Every pinned place, once.
  Points Pins() const;
  Box Bounds() const;

 private:
  Sketch& Add(Piece piece);
  std::vector<Piece> Painted() const;

  std::vector<Piece> pieces_;
  int paint_ = 0, paints_ = 0;
};

}  // namespace quillon::stages
