#pragma once

#include <vector>

#include "core/GameData.h"
#include "drive/Plan.h"
#include "stages/layout/Composer.h"

namespace quillon::stages {

inline constexpr int kStageCount = GameData::kStageCount;
inline constexpr int kTeachingStages = 2, kDailyStages = 120;

/// A run of levels, and how many boards their first and second stages have.
struct Band {
  int firstLevel, lastLevel;
  int fewestBoards[2], mostBoards[2];
};

inline constexpr Band kBands[] = {{1, 1, {1, 2}, {1, 3}},         {2, 8, {3, 5}, {6, 10}},
                                  {9, 100, {4, 8}, {8, 18}},      {101, 500, {5, 12}, {10, 26}},
                                  {501, 1100, {5, 12}, {10, 26}}, {1101, 1700, {5, 12}, {10, 26}}};

const Band& BandOf(int level);
inline int LevelOf(StageId stage) { return stage.number / 2 + 1; }
inline bool IsTeaching(StageId stage) { return stage.listed && stage.number < kTeachingStages; }
/// The first eight levels and the teaching stages were laid out by hand.
inline bool IsHandMade(StageId stage) { return stage.listed ? IsTeaching(stage) : LevelOf(stage) <= 8; }
/// The second stage of a hard level.
bool IsHard(StageId stage);
/// Whether a plan of that length earns three stars, with no more than four moves to spare.
bool SuitsDailyTarget(std::size_t moves);

/// The stage files from `first` to `last`.
std::vector<StageId> StageRange(int first, int last);
/// All stage files, then the list.
std::vector<StageId> AllStages();

/// What a generated stage should be like. Its empty holes are taken away one by one until the careless player loses
/// `carelessLosses` times in a row, or `fewestEmptyHoles` are left; then `slack` of them are given back.
struct Lesson {
  Order order;
  int carelessLosses = 1;
  int fewestEmptyHoles = 2;
  int slack = 0;
};

/// Each `concession` makes the stage a little easier to come by; the family stays.
Lesson LessonFor(StageId stage, int concession = 0);

}  // namespace quillon::stages
