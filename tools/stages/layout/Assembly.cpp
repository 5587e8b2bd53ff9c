#include "stages/layout/Assembly.h"

#include <array>
#include <numeric>

namespace quillon::stages {
namespace {

constexpr int kLayers = Config::Block::kLayerCount;
constexpr std::size_t kMostPins = 4;
constexpr float kPinSpacing = 1.05f;
constexpr float kScrewHeadRadius = 0.35f;
constexpr float kGapInLayer = 0.08f;

/// Boards that will share a layer.
struct Coat {
  int paint = 0;
  std::vector<int> boards;
  int layer = 0;
  int coatsBehind = 0;  ///< The longest pile of other coats under this one.
};

/// The pins that pass through a board, or nothing if one of them only grazes it.
std::optional<Points> PinsThrough(const Sketch::Piece& piece, const Points& pins) {
  const Footprint wood(piece.board);
  Points through;
  for (Point pin : pins) {
    if (wood.Depth(pin) < -kScrewHeadRadius && !Holds(piece.pins, pin)) continue;
    if (!wood.CanDrill(pin)) return {};
    through.push_back(pin);
  }
  if (through.size() < 2 || through.size() > kMostPins) return {};
  return through;
}

/// Splits each paint into coats whose boards keep clear of each other, then hands out the layers from the front to
/// the back: behind every coat that overlaps, early enough to leave room for the pile below, and otherwise in the
/// colour used least.
bool Stack(const Sketch& sketch, std::vector<Config::Block>& boards, Dice& dice) {
  const std::vector<Footprint> wood(boards.begin(), boards.end());
  const auto touches = [&](const Coat& coat, int board) {
    return std::ranges::any_of(coat.boards, [&](int other) { return wood[board].Meets(wood[other], kGapInLayer); });
  };
  const auto overlap = [&](const Coat& a, const Coat& b) {
    return std::ranges::any_of(b.boards, [&](int board) { return touches(a, board); });
  };

  std::vector<Coat> coats;
  for (int board = 0; board < sketch.Count(); ++board) {
    const int paint = sketch.Pieces()[board].paint;
    auto coat = std::ranges::find_if(coats, [&](const Coat& c) { return c.paint == paint && !touches(c, board); });
    if (coat == coats.end()) coat = coats.insert(coat, {paint, {}});
    coat->boards.push_back(board);
  }
  std::ranges::stable_sort(coats, {}, &Coat::paint);
  for (auto coat = coats.begin(); coat != coats.end(); ++coat) {
    for (auto behind = coats.begin(); behind != coat; ++behind) {
      if (overlap(*coat, *behind)) coat->coatsBehind = std::max(coat->coatsBehind, behind->coatsBehind + 1);
    }
  }

  std::array<int, kLayers> uses{};
  for (auto coat = coats.rbegin(); coat != coats.rend(); ++coat) {
    int first = 0;
    for (auto front = coats.rbegin(); front != coat; ++front) {
      if (overlap(*coat, *front)) first = std::max(first, front->layer + 1);
    }
    const int last = kLayers - 1 - coat->coatsBehind;
    if (first > last) return false;
    coat->layer = dice.Int(first, std::min(last, first + 2));
    for (int layer = first; layer <= last; ++layer) {
      if (uses[layer] < uses[coat->layer]) coat->layer = layer;
    }
    ++uses[coat->layer];
    for (int board : coat->boards) boards[board].layer = coat->layer;
  }
  return true;
}

}  // namespace

bool CanBuild(const Sketch& sketch) {
  Points spaced;
  for (Point pin : sketch.Pins()) {
    if (AnyWithin(spaced, pin, kPinSpacing)) return false;
    spaced.push_back(pin);
  }
  return std::ranges::all_of(sketch.Pieces(),
                             [&](const auto& piece) { return PinsThrough(piece, spaced).has_value(); });
}

std::optional<LevelData> Assemble(const Sketch& sketch, Dice& dice) {
  if (!CanBuild(sketch)) return {};
  LevelData stage;
  const Points pins = sketch.Pins();
  for (Point pin : pins) stage.screwIndexs.push_back(AddHole(stage, pin));
  for (const Sketch::Piece& piece : sketch.Pieces()) {
    Config::Block& board = stage.blocks.emplace_back(piece.board);
    board.rot = std::remainder(board.rot, board.name == "bar" ? 180.f : 360.f);
    const Footprint wood(board);
    const Points through = *PinsThrough(piece, pins);
    for (Point pin : through) board.holes.push_back(wood.ToLocal(pin));
  }
  if (!Stack(sketch, stage.blocks, dice)) return {};
  return stage;
}

int AddHole(LevelData& stage, Point place) {
  stage.holes.emplace_back().pos = place;
  return static_cast<int>(stage.holes.size()) - 1;
}

}  // namespace quillon::stages
