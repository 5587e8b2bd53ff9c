// What a hole knows of the boards over it: whether they leave room for a screw, and how they lay when they did.
#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Layers.h"

namespace quillon {
namespace {

// How far a drilled hole may be from the centre.
constexpr float kExactlyOn = 0.001f;
constexpr float kOn = 0.05f;
// From this distance on, a drilled hole no longer blocks, and only wood near the centre can cover
// the hole.
constexpr float kClear = 0.5f;

/// A board farther than this from its recorded place is not snapped back.
constexpr float kSnapReach = 0.15f;
/// One second, and half a tick so that rounding cannot decide.
constexpr double kFreshSeconds = 1 + kTickSeconds / 2;

Vec3 PoseOf(const Block& board) { return {Vec2(board.node().Position()), board.Angle()}; }

}  // namespace

Hole::Block_Record::Block_Record(std::string myID, Vec3 vector, Node& bTrs, float magnitudeHere)
    : id(std::move(myID)), blockTrs(bTrs) {
  updatePos_Rot(magnitudeHere, vector);
}

void Hole::Block_Record::updateTime() { countDown_record = Engine::Current().Time(); }

void Hole::Block_Record::updatePos_Rot(float magnitudeHere, Vec3 vector) {
  updateTime();
  magnitude = magnitudeHere;
  pos_rot = vector;
}

void Hole::UpdateCover() {
  // Records age and need refreshing; without any, the answer stands until something moves.
  const std::uint64_t revision = hasScrew ? 0 : PhysicsWorld::Current().Revision();
  // A standing screw stores revision 0, so once it is gone the revision differs and the hole is
  // tested afresh.
  if (std::exchange(coverRevision_, revision) != revision || !block_Records.empty()) wasHide = Ray_Block_New();
}

bool Hole::Ray_Block_New() {
  if (hasScrew) return false;
  const Vec2 centre = node().Position();
  PhysicsWorld::Current().OverlapCircle(centre, kOuterRadius, layers::kBoardsAndDrilledHoles, nearby_);
  bool covered = false;
  // Covered or not, the loop runs to the end, since RecordPassing has to see each drilled hole.
  // Wood that the outer radius finds but the inner one does not reach, say 0.3 away, does not
  // cover.
  for (Collider2D* collider : nearby_) {
    if (collider->Layer() != layers::kDrilledHole) {
      covered = covered || collider->OverlapsCircle(centre, kInnerRadius);
    } else if (const auto* drilled = collider->OwnerAs<BlockHole>()) {
      RecordPassing(*drilled);
      covered = covered || IsBlockedBy(*drilled);
    }
  }
  return covered;
}

void Hole::RecordPassing(const BlockHole& drilled) {
  Block& board = *drilled.block;
  const float distance = glm::distance(drilled.node().Position(), node().Position());
  if (distance >= kExactlyOn || !board.isDynamic()) return;
  // The record keeps the closest pose and the latest time: after one at 0.0004, a pass at 0.0007
  // renews only the time, while one at 0.0002 replaces the pose as well.
  const int index = blockRecords_IndexOf(board);
  if (index < 0) {
    block_Records.emplace_back(board.id, PoseOf(board), board.node(), distance);
  } else if (Block_Record& record = block_Records[index]; distance > record.magnitude) {
    record.updateTime();
  } else {
    record.updatePos_Rot(distance, PoseOf(board));
  }
}

bool Hole::CanCorrect(const BlockHole& drilled) const {
  const Block& board = *drilled.block;
  return IsRecord(board) && (!IsRecord_OverTime(board) || drilled.isMyHoleOnTheHole(node().Position()));
}

bool Hole::IsBlockedBy(const BlockHole& drilled) const {
  const float distance = glm::distance(Vec2(drilled.node().Position()), Vec2(node().Position()));
  return distance > (drilled.block->isRunType() ? kExactlyOn : kOn) && distance < kClear && !CanCorrect(drilled);
}

// Adds without looking for an older record, so a board can have several here. blockRecords_IndexOf
// finds the first, while Pos_Correct takes the first whose place is near enough.
void Hole::Ray_Block_BySreawOut(Block& block, float magu) {
  if (magu <= kOn) block_Records.emplace_back(block.id, PoseOf(block), block.node(), magu);
}

// Neither the record's age nor the angle matters here: with centres 0.1 apart the board snaps
// back, with 0.2 it is left to SetPhysics, which counts its pins. timeShow must exceed 0.05, since
// onDOPos_Correct takes that off and Snap divides by the rest.
void Hole::Pos_Correct(Block& block, float timeShow) {
  const auto record = std::find_if(block_Records.begin(), block_Records.end(), [&](const Block_Record& candidate) {
    return candidate.blockTrs == &block.node() &&
           glm::distance(Vec2(candidate.pos_rot), Vec2(block.node().Position())) <= kSnapReach;
  });
  if (record == block_Records.end()) {
    Start(block.SetPhysics());
  } else {
    block.onDOPos_Correct(record->pos_rot, timeShow);
  }
}

void Hole::ResetRecord_Block() {
  block_Records.clear();
  // Without this, an answer that leaned on the cleared records would stand until the physics
  // revision changed.
  coverRevision_ = kNeverTested;
}

int Hole::blockRecords_IndexOf(const Block& board) const {
  const auto record = std::find_if(block_Records.begin(), block_Records.end(),
                                   [&](const Block_Record& candidate) { return candidate.blockTrs == &board.node(); });
  return record == block_Records.end() ? -1 : static_cast<int>(record - block_Records.begin());
}

bool Hole::IsRecord_OverTime(const Block& board) const {
  const int index = blockRecords_IndexOf(board);
  return index < 0 || Engine::Current().Time() - block_Records[index].countDown_record > kFreshSeconds;
}

}  // namespace quillon
