#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "engine/tween/Tween.h"
#include "play/stage/LevelData.h"

namespace quillon {

class Block;
class BlockHole;
class Collider2D;
class Key;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;

/// A hole of the panel, with the screw that may stand in it. Every hole has a screw of its own to show: in a move the
/// source's flies over and hides, and the target's appears in its place.
class Hole : public Component {
 public:
  /// Where a board lay when one of its drilled holes was on this hole, so that a screw can put it back exactly there.
  struct Block_Record {
    Block_Record(std::string myID, Vec3 vector, Node& bTrs, float magnitudeHere);
    void updateTime();
    void updatePos_Rot(float magnitudeHere, Vec3 vector);

    double countDown_record = 0;  ///< When it was last confirmed, in seconds since the start.
    float magnitude;              ///< How far off the drilled hole was.
    std::string id;
    Vec3 pos_rot;  ///< x and y in the world, and the angle.
    Ref<Node> blockTrs;
  };

  /// The screw's collider, and the trigger round it that a raised board has to leave. Stage plans are proven
  /// against both: prove them again after any change.
  static constexpr float kScrewRadius = 0.28f;
  static constexpr float kScrewAreaRadius = 0.42f;
  /// Wood within this distance of the centre is in a screw's way.
  static constexpr float kInnerRadius = 0.2371875f;
  /// Wood within this distance would be grazed by it.
  static constexpr float kOuterRadius = 0.41975f;

  /// The height of a seated screw's node.
  static constexpr float kSeatedY = -0.34f;

  /// A screw is being driven in.
  inline static bool& isAnimShow = PerRun(false);
  /// The screwdriver booster is at work.
  inline static bool& hasByBooster = PerRun(false);

  // Set by the template

  Ref<Node> screwTrs, nutTrs;
  Ref<SpriteRenderer> screw_bot_cicle, screw_center_cicle, screw_nut_cicle;
  Ref<SpriteRenderer> screw_bot_poly, screw_center_poly, screw_nut_one, screw_nut_7;
  /// Its parent node tilts.
  Ref<SpriteRenderer> thread;
  Ref<SpriteRenderer> screwdriver;
  Curve screwdriverCurve;
  /// What boards run into; its node is active while a screw stands here.
  Ref<Rigidbody2D> rb2d;
  Ref<Node> rewardLock, ad;
  Ref<SpriteRenderer> nutLock_circle, nutLock_poly, light;
  Ref<ParticleSystem> screwTdPs, screwDestroyPs, screwClearPs;

  // In play

  bool hasScrew = false;
  /// The screw is lifted.
  bool selected = false;
  /// The screwdriver booster is at work on this hole.
  bool isDriver = false;
  /// A board covers the empty hole.
  bool wasHide = false;
  /// Keys are a decoration: nothing sets these two, and no key locks a hole.
  Ref<Key> key;
  bool hasKeyLock = false;
  std::vector<Block_Record> block_Records;

  // Building

  /// Leaves the hole at scale 0 until `Init_Anim`; the caller places it.
  void Init(float timeShow, const Config::Hole& data);
  void Init_Anim(float timeShow);
  /// Shows the screw, if the hole has one.
  void SetScrew(float timeShow);
  void SetScrewData(bool holdsScrew) { hasScrew = holdsScrew; }
  /// The screw bursts and the hole shrinks away.
  void reset_Anim(float timeShow);
  Config::Hole GetConfig() const;

  // Locks

  void SetRewardLock(float timeShow);
  bool hasRewardLock() const { return rewardLock->IsActive(); }
  /// Asks for the video that opens the hole.
  void OnRewardLockClick();
  void RewardUnlock() { rewardLock->SetActive(false); }
  void LockTip() {}
  void SetKeyLock(Key&) {}
  void KeyUnlock() {}
  void guide_select(bool) {}

  // The screw

  /// Lifts the screw, or puts a lifted one back. Answers whether it is lifted now.
  bool Select();
  /// Puts a lifted screw back without a sound.
  void Cancel(float timeShow);
  /// The screw flies off to another hole, whose `In` takes it over.
  void Out(const Node& tarpos);
  void In();
  void Undo_Out(const Node& tarpos, float time_here);
  void Undo_In(float time_here);

  // Boosters

  void screwdriver_Anim(float timeShow);
  /// The screw is gone.
  void Touch();
  /// The screwdriver has taken the screw out. Only now is it done: until then a tap could still lift the screw and move
  /// it into another hole, and another booster, an undo say, would not find the screwdriver's step to take back.
  void OnScrewdriver();
  void OnBomb();
  /// Lifts the screw above a booster mode's dimming, or puts it back.
  void OnPropClick(bool on, bool highlight, bool isFromBomb);
  void OnGuideChoose();
  void PlayDestroyParticles();
  void PlayTurnParticles();

  // Boards over the hole

  /// Whether a board covers the empty hole. It also keeps the records of boards that pass exactly over it.
  bool Ray_Block_New();
  /// No screw can be put here.
  bool WasHide() const { return wasHide || hasScrew || hasRewardLock(); }
  /// Whether a nearby drilled hole is too far off for a screw, and its board cannot be snapped back either.
  bool IsBlockedBy(const BlockHole& drilled) const;
  /// Whether a fresh record, or an old one that still fits, lets a screw snap the drilled hole's board back.
  bool CanCorrect(const BlockHole& drilled) const;
  /// Records the board's pose if its drilled hole, `magu` away, is on this hole.
  void Ray_Block_BySreawOut(Block& block, float magu);
  /// A screw has caught the moving board: snaps it back to its recorded pose, or else pins it as it lies.
  void Pos_Correct(Block& block, float timeShow);
  void ResetRecord_Block();
  /// The first record of that board, or -1. It goes by the board itself, since two boards can share an id.
  int blockRecords_IndexOf(const Block& board) const;
  bool IsRecord(const Block& board) const { return blockRecords_IndexOf(board) >= 0; }
  /// True without a record too.
  bool IsRecord_OverTime(const Block& board) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static constexpr int kSeatedOrder = 49;
  static constexpr std::uint64_t kNeverTested = ~std::uint64_t{0};

  void OnFrame() override;
  void OnPhysicsStep() override;

  void LoadSkin();
  void DestroyKey();
  Task BounceLock();
  void Wobble();
  void Lift();
  /// Takes a screw, which stays hidden above the hole for now.
  void Receive();
  /// Sinks the screw, spins its nut and brings it to rest.
  void Seat(float seconds);
  void Sink(float seconds);
  void ComeToRest();
  Tween SpinNut(float degrees, float seconds);
  void Straighten(float seconds);
  void FlyTo(Vec3 target, float seconds);
  void StopScrewTweens();
  void SetHeadOrder(int bottomOrder);
  void ShowThread(bool show);
  void RaiseSelection();
  Node& ThreadPivot() const;
  void UpdateCover();
  void RecordPassing(const BlockHole& drilled);

  Ref<SpriteRenderer> screw_bot_, screw_center_, screw_nut_, nutLock_;
  Vec3 oriScale_screw_{1};
  Vec3 oriScale_Trs_{1};
  /// A booster mode keeps the screw above its dimming.
  bool highlighted_ = false;
  /// The lifted screw rocks, towards `turnDirection_`.
  bool turnOpen_ = false;
  float turnDirection_ = 1;
  float turnDegree_ = 0;
  /// The physics revision for which `wasHide` was worked out; 0 while a screw stands here.
  std::uint64_t coverRevision_ = kNeverTested;
  std::vector<Collider2D*> nearby_;
};

/// The area round a screw; tells raised boards when they are in it.
class Hole_ColTrigger : public Component {
 public:
  /// For the builder: listens to the trigger.
  void Watch(Collider2D& area);
};

}  // namespace quillon
