#include "stages/Curriculum.h"

#include <map>

#include "core/ShareClass.h"
#include "play/stage/DailyTarget.h"

namespace quillon::stages {
namespace {

/// No family comes again within this many stages.
constexpr int kFamilyRest = 10;

/// Rises from 0 to 1 over the first hundred levels, and from 1 to 2 over the rest.
float Progress(int level) { return level <= 100 ? (level - 9) / 91.f : 1 + (level - 100) / 1600.f; }

/// The order of a stage, as yet without a family.
Order Measure(StageId stage, Dice& dice) {
  Order order;
  if (stage.listed) {
    order.fewestBoards = dice.Int(9, 15);
    order.mostBoards = order.fewestBoards + 3;
    order.openHoles = 3;
    order.hiddenHoles = dice.Int(0, 2);
    order.key = dice.Chance(0.15f);
    order.largestCamera = LevelData::kReferenceCameraSize;
    return order;
  }

  const int level = LevelOf(stage), second = stage.number % 2;
  const float progress = Progress(level);
  const bool breather = second && level > 100 && !IsHard(stage) && dice.Chance(0.15f);
  float boards = second ? 9 + 5.5f * progress + dice.Real(-2, 3) : 5 + 1.9f * progress + dice.Real(-1, 1);
  if (IsHard(stage)) boards += 3;
  if (breather) boards = 12;
  const Band& band = BandOf(level);
  order.fewestBoards = std::clamp(static_cast<int>(boards), band.fewestBoards[second], band.mostBoards[second] - 1);
  order.mostBoards = std::min(order.fewestBoards + 1 + second, band.mostBoards[second]);

  const float spare = (second ? 5.2f - 0.3f * progress : 4.4f - 0.6f * progress) + breather - 1.5f * IsHard(stage);
  const int empty = static_cast<int>(spare + dice.Real(0, 1));
  order.openHoles = std::max(2, empty - dice.Int(second, 2));
  order.hiddenHoles = std::max(0, empty - order.openHoles);
  order.lockedHole = dice.Chance(IsHard(stage) ? 0.7f : 0.2f);
  order.key = dice.Chance(0.12f);
  return order;
}

/// Deals out the families in one pass, since each choice depends on those before: of the families that suit a stage,
/// one of those that have rested longest.
std::map<StageId, Order> Schedule() {
  std::map<StageId, Order> orders;
  std::map<const Family*, int> lastTurn;
  int turn = kFamilyRest;
  for (StageId stage : AllStages()) {
    if (IsHandMade(stage)) continue;
    Dice dice(stage.number * 2 + stage.listed);
    Order order = Measure(stage, dice);
    float longestRest = -1;
    ++turn;
    for (const Family& family : Families()) {
      if (family.fewestBoards > order.fewestBoards || family.mostBoards < order.mostBoards) continue;
      const int rest = turn - lastTurn[&family];
      const float claim = rest > kFamilyRest ? rest * dice.Real(1, 3) : rest;
      if (claim > longestRest) longestRest = claim, order.family = &family;
    }
    lastTurn[order.family] = turn;
    orders[stage] = order;
  }
  return orders;
}

}  // namespace

const Band& BandOf(int level) {
  return *std::ranges::find_if(kBands, [&](const Band& band) { return level <= band.lastLevel; });
}

bool IsHard(StageId stage) { return !stage.listed && stage.number % 2 == 1 && ShareClass::IsHard(LevelOf(stage)); }

bool SuitsDailyTarget(std::size_t moves) { return moves <= kDailyThreeStar && moves + 4 >= kDailyThreeStar; }

std::vector<StageId> StageRange(int first, int last) {
  std::vector<StageId> stages;
  for (int number = first; number <= last; ++number) stages.push_back({number});
  return stages;
}

std::vector<StageId> AllStages() {
  std::vector<StageId> stages = StageRange(0, kStageCount - 1);
  for (int entry = 0; entry < kTeachingStages + kDailyStages; ++entry) stages.push_back({entry, true});
  return stages;
}

Order OrderFor(StageId stage, int concession) {
  static const std::map<StageId, Order> schedule = Schedule();
  Order order = schedule.at(stage);
  if (concession < 0) {
    order.hiddenHoles = std::max(order.hiddenHoles + concession, 0);
    order.openHoles = std::max(order.openHoles + concession / 2, 2);
    return order;
  }
  const Band& band = BandOf(LevelOf(stage));
  const int fewest = stage.listed ? 7 : band.fewestBoards[stage.number % 2];
  order.openHoles = std::min(order.openHoles + (concession + 1) / 3, 6);
  order.hiddenHoles += (concession + 2) / 3;
  order.fewestBoards = std::max(order.fewestBoards - concession / 2, fewest);
  if (!stage.listed) order.mostBoards = std::min(order.mostBoards + concession / 3, band.mostBoards[stage.number % 2]);
  return order;
}

}  // namespace quillon::stages
