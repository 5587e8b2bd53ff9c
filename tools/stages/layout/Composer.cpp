#include "stages/layout/Composer.h"

#include "stages/layout/Assembly.h"
#include "stages/layout/Panel.h"
#include "stages/layout/Trims.h"

namespace quillon::stages {
namespace {

constexpr float kMargin = 0.15f;
constexpr float kRowHeight = 1.35f;  ///< Room for the row of open holes.
constexpr float kRowSpacing = 1.4f;

/// The room for the figure on a panel.
Point RoomAt(float cameraSize) { return 2.f * (PanelReach(cameraSize) - kMargin) - Point(0, kRowHeight); }

float CameraFor(Point size) {
  float camera = kStandardCamera;
  while (glm::any(glm::greaterThan(size, RoomAt(camera)))) camera += 0.2f;
  return camera;
}

/// Grows a small drawing to the standard panel, and gives a crowded one more air between its screws.
void Enlarge(Sketch& sketch, const Order& order, Dice& dice) {
  const float airy = kStandardCamera + std::max(0, sketch.Count() - 8) * dice.Real(0.08f, 0.2f);
  const Point room = RoomAt(std::min(airy, order.largestCamera)) * dice.Real(0.92f, 0.99f);
  const Point fit = room / sketch.Bounds().Size();
  sketch.Scale(std::clamp(std::min(fit.x, fit.y), 1.f, 1.35f));
  sketch.Move(-sketch.Bounds().Centre());
}

Points HolesOf(const LevelData& stage) {
  Points places;
  for (const auto& hole : stage.holes) places.push_back(hole.pos);
  return places;
}

/// Places on a fine grid whose deepest cover lies between two depths, at least `spacing` from every hole.
Points Places(const LevelData& stage, float shallowest, float deepest, float spacing) {
  const std::vector<Footprint> wood(stage.blocks.begin(), stage.blocks.end());
  const Points holes = HolesOf(stage);
  Points candidates, places;
  for (const auto& board : stage.blocks) {
    for (Point step : {Point(0, 0), Point(0.17f, 0), Point(-0.17f, 0), Point(0, 0.25f), Point(0, -0.25f)}) {
      if (step.y == 0 || board.name != "bar") candidates.push_back(Footprint(board).ToPanel(step * board.size));
    }
    if (deepest < 0) candidates.push_back(board.pos - Point(0, 1.3f));
  }
  for (Point place : candidates) {
    float depth = -1e9f;
    for (const Footprint& board : wood) depth = std::max(depth, board.Depth(place));
    if (depth > shallowest && depth < deepest && !AnyWithin(holes, place, spacing)) places.push_back(place);
  }
  return places;
}

void HideHoles(LevelData& stage, int count, Dice& dice) {
  for (; count > 0; --count) {
    const Points places = Places(stage, 0.4f, 1e9f, 1.15f);
    if (places.empty()) return;
    // The higher of two draws: a screw parked low down is in the way of everything that falls.
    const Point a = dice.Pick(places), b = dice.Pick(places);
    const Point place = a.y > b.y ? a : b;
    AddHole(stage, place);
    if (count > 1 && std::abs(place.x) > 0.6f && Holds(places, Opposite(place))) {
      AddHole(stage, Opposite(place));
      --count;
    }
  }
}

/// Lays a key where a falling board will brush it.
void DropKey(LevelData& stage, int hole, Dice& dice) {
  Points places = Places(stage, -1e9f, -0.6f, 1.1f);
  std::erase_if(places, [&](Point place) { return place.y < 0.7f - PanelReach(stage.cameraSize).y; });
  if (places.empty()) return;
  Config::Key key;
  key.type = dice.Int(0, Config::Key::kTypeCount - 1);
  key.pos = dice.Pick(places);
  stage.holes[hole].key = key;
}

std::optional<LevelData> Lay(Sketch sketch, const Order& order, Dice& dice) {
  const Box bounds = sketch.Bounds();
  const float camera = CameraFor(bounds.Size());
  const Point filled = bounds.Size() / RoomAt(camera);
  if (camera > order.largestCamera + 0.01f || filled.x < 0.6f || filled.y < 0.66f) return {};
  if (const auto screws = std::ssize(sketch.Pins()); screws < order.fewestScrews || screws > order.mostScrews)
    return {};
  sketch.Move(Point(0, -kRowHeight / 2) - bounds.Centre());
  auto stage = Assemble(sketch, dice);
  if (!stage) return {};
  stage->cameraSize = camera;

  const int hidden = std::clamp(order.emptyHoles - 2, 0, order.hiddenHoles);
  const int row = order.emptyHoles - hidden + order.lockedHole;
  const Point reach = PanelReach(camera);
  const float spacing = std::min(kRowSpacing * camera / kStandardCamera, 2 * (reach.x - 0.7f) / std::max(row - 1, 1));
  const float top = sketch.Bounds().high.y;
  const float y = std::min(std::max(top + 0.75f, (top + reach.y) / 2), reach.y - 0.7f);
  int last = 0;
  for (int i = 0; i < row; ++i) last = AddHole(*stage, {(i - (row - 1) / 2.f) * spacing, y});
  if (order.lockedHole) stage->rewardIndexs.push_back(last);
  // A single hole would leave no room for any choice, so a second one waits to be uncovered.
  HideHoles(*stage, order.emptyHoles == 1 ? 1 : hidden, dice);
  if (order.key) DropKey(*stage, last - row + 1, dice);
  return stage;
}

}  // namespace

std::optional<LevelData> Compose(const Order& order, Dice& dice, int drawings) {
  for (int drawing = 0; drawing < drawings; ++drawing) {
    Sketch sketch;
    order.family->draw(sketch, dice);
    // Trims may round a drawing off, but never make up more than a third of it.
    if (sketch.Count() > order.mostBoards || 3 * sketch.Count() < 2 * order.fewestBoards) continue;
    Enlarge(sketch, order, dice);
    if (!CanBuild(sketch)) continue;
    Trim(sketch, order, dice);
    if (sketch.Count() < order.fewestBoards) continue;
    if (auto stage = Lay(std::move(sketch), order, dice)) return stage;
  }
  return {};
}

}  // namespace quillon::stages
