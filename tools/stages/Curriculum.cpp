#include "stages/Curriculum.h"

#include <map>

#include "core/ShareClass.h"
#include "play/stage/DailyTarget.h"

namespace quillon::stages {
namespace {

/// No family comes again within this many stages.
constexpr int kFamilyRest = 10;
/// Daily stages are about the size of this level's second stage.
constexpr int kDailyLevel = 50;

/// Rises from 0 to 1 over the first hundred levels, and from 1 to 2 over the rest.
float Progress(int level) { return level <= 100 ? (level - 9) / 91.f : 1 + (level - 100) / 1600.f; }

/// The lesson of a stage, as yet without a family.
Lesson Measure(StageId stage, Dice& dice) {
  Lesson lesson;
  Order& order = lesson.order;
  order.hiddenHoles = dice.Int(0, 2);
  order.key = dice.Chance(0.18f);
  if (stage.listed) {
    order.fewestBoards = dice.Int(9, 15);
    order.mostBoards = order.fewestBoards + 3;
    order.fewestScrews = kDailyThreeStar - 5;
    order.mostScrews = kDailyThreeStar - 2;
    order.largestCamera = LevelData::kReferenceCameraSize;
    lesson.slack = dice.Int(0, 1);
    return lesson;
  }

  const int level = LevelOf(stage), second = stage.number % 2;
  const float progress = Progress(level);
  const bool hard = IsHard(stage), breather = second && level > 100 && !hard && dice.Chance(0.15f);
  float boards = second ? 9 + 5.5f * progress + dice.Real(-2, 3) : 5 + 1.9f * progress + dice.Real(-1, 1);
  if (hard) boards += 3;
  if (breather) boards = 12;
  const Band& band = BandOf(level);
  order.fewestBoards = std::clamp(static_cast<int>(boards), band.fewestBoards[second], band.mostBoards[second] - 1);
  order.mostBoards = std::min(order.fewestBoards + 1 + second, band.mostBoards[second]);
  // Every screw is a move, and many boards on a few screws are over too soon.
  order.fewestScrews = 3 + order.fewestBoards * 3 / 5 + 2 * hard;
  order.lockedHole = dice.Chance(hard ? 0.7f : 0.2f);
  if (hard) return {order, 4, 1, 0};

  const float gentleness = level <= 100 ? 1 - 0.2f * progress : 0.7f - 0.75f * (progress - 1);
  lesson.slack = breather || dice.Chance(gentleness + (second ? 0 : 0.15f));
  return lesson;
}

/// Deals out the families stage by stage, since each choice depends on those before: of the families that suit a
/// stage, one of those that have rested longest.
class Schedule {
 public:
  explicit Schedule(bool listed) : listed_(listed) {}

  const Lesson& At(int number) {
    while (std::ssize(lessons_) <= number) lessons_.push_back(Deal({static_cast<int>(lessons_.size()), listed_}));
    return lessons_[number];
  }

 private:
  Lesson Deal(StageId stage) {
    if (IsHandMade(stage)) return {};
    Dice dice(stage.number * 2 + stage.listed);
    Lesson lesson = Measure(stage, dice);
    std::multimap<float, const Family*, std::greater<>> claims;
    for (const Family& family : Families()) {
      const int rest = stage.number - lastTurn_.try_emplace(&family, -2 * kFamilyRest).first->second;
      claims.emplace(rest > kFamilyRest ? rest * dice.Real(1, 3) : rest, &family);
    }
    for (const auto& claim : claims) {
      lesson.order.family = claim.second;
      if (!ComesEasily(lesson.order)) continue;
      lastTurn_[claim.second] = stage.number;
      return lesson;
    }
    throw std::runtime_error("no family suits " + stage.Name());
  }

  /// A family that meets an order only by a rare throw would draw the same figure for it every time.
  bool ComesEasily(const Order& order) {
    constexpr int kDrawings = 80;
    if (order.family->fewestBoards > order.fewestBoards || order.family->mostBoards < order.mostBoards) return false;
    const auto [known, fresh] =
        easy_.try_emplace({order.family, order.fewestBoards, order.mostBoards, order.fewestScrews});
    Dice dice(1);
    if (fresh) known->second = Compose(order, dice, kDrawings) && Compose(order, dice, kDrawings);
    return known->second;
  }

  bool listed_;
  std::vector<Lesson> lessons_;
  std::map<const Family*, int> lastTurn_;
  std::map<std::tuple<const Family*, int, int, int>, bool> easy_;
};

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

Lesson LessonFor(StageId stage, int concession) {
  static Schedule levels(false), list(true);
  Lesson lesson = (stage.listed ? list : levels).At(stage.number);
  Order& order = lesson.order;
  const Band& band = BandOf(stage.listed ? kDailyLevel : LevelOf(stage));
  const int second = stage.listed || stage.number % 2;
  order.fewestBoards = std::max(order.fewestBoards - concession, band.fewestBoards[second]);
  order.mostBoards = std::min(order.mostBoards + concession / 2, band.mostBoards[second]);
  order.fewestScrews -= stage.listed ? concession / 2 : concession;
  // A daily plan has hardly a move to spare, and more holes shorten it.
  lesson.slack += stage.listed ? std::min(concession, 2) : concession / 5;
  return lesson;
}

}  // namespace quillon::stages
