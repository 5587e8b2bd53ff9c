/*
 * Draws a short word as a stage layout, with each letter made of straight bars. Word picks an
 * entry of kWords, looks up the strokes of each letter in kStrokes, turns their keys into points
 * and joins neighbouring points with bars in the Sketch. Letters hands Word out as the drawing
 * function of a single Family.
 */
#include <map>
#include <ranges>

#include "stages/families/Family.h"

namespace quillon::stages {
namespace {

/// Each letter as strokes between the keys of a telephone: 1 is top left, 9 bottom right.
const std::map<char, std::string_view> kStrokes = {
    {'A', "74269 46"}, {'C', "3179"},     {'D', "71268 87"}, {'E', "3179 45"}, {'F', "317 45"}, {'G', "317965"},
    {'H', "17 39 46"}, {'I', "13 28 79"}, {'K', "17 349"},   {'L', "179"},     {'M', "71539"},  {'N', "7193"},
    {'O', "13971"},    {'P', "71364"},    {'R', "713649"},   {'S', "314697"},  {'T', "13 28"},  {'U', "1793"},
    {'V', "183"},      {'W', "17593"},    {'X', "19 37"},    {'Y', "153 58"},  {'Z', "1379"}};

// B, J and Q have no strokes, so a word with one of them would make kStrokes.at throw. Four
// letters is the limit, since a fifth would land on top of the third.
const std::vector<std::string_view> kWords = {
    "A",    "E",    "G",    "K",    "M",    "R",    "S",    "W",    "HI",   "GO",   "OK",   "UP",   "WE",   "MY",
    "ON",   "SO",   "ME",   "OH",   "LOVE", "PLAY", "WOOD", "NUTS", "TURN", "FALL", "DROP", "SPIN", "GOOD", "NICE",
    "STAR", "TOOL", "COOL", "LUCK", "HOME", "WISH", "TIME", "GAME", "PINE", "OAKS", "EASY", "HOLE", "MOVE", "TILT",
    "KEYS", "WINS", "CITY", "NEXT", "LIFT", "GIFT", "YOYO", "MAZE", "KITE", "TIDY", "TINY", "EXIT", "WAVE", "GOLD"};

void Word(Sketch& s, Dice& dice) {
  const std::string_view word = dice.Pick(kWords);
  const Point half = word.size() == 1   ? Point(dice.Real(2.2f, 3), dice.Real(3.4f, 4.2f))
                     : word.size() == 2 ? Point(dice.Real(1.2f, 1.45f), dice.Real(2.4f, 3.4f))
                                        : Point(dice.Real(1.25f, 1.7f), dice.Real(1.7f, 2.2f));
  const Point pitch = 2.f * half + dice.Real(1.5f, 1.9f);
  const float slant = dice.Pick({0.f, 0.f, 0.12f}),
              width = word.size() == 1 ? dice.Real(0.9f, 1.3f) : Sketch::kBarWidth;
  for (std::size_t i = 0; i < word.size(); ++i) {
    s.Paint();
    for (const auto stroke : std::views::split(kStrokes.at(word[i]), ' ')) {
      Points path;
      for (char key : stroke) {
        // Key 1 gives (-1, 1), key 5 gives (0, 0) and key 6 gives (1, 0), before half scales them
        // to the size of the letter.
        const Point at = Point((key - '1') % 3 - 1, 1 - (key - '1') / 3) * half;
        // The upper row fills first, so i = 3 lands at (pitch.x, 0).
        path.push_back(at + Point(slant * at.y + i % 2 * pitch.x, i < 2 ? pitch.y : 0));
      }
      for (std::size_t j = 1; j < path.size(); ++j) s.Bar(path[j - 1], path[j], width);
    }
  }
}

}  // namespace

std::vector<Family> Letters() { return {{"letters", Family::Kind::Figure, 4, 20, Word}}; }

}  // namespace quillon::stages
