#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Texture.h"
#include "play/pieces/BlockHole.h"
#include "play/stage/BoardShape.h"
#include "play/stage/LevelData.h"

namespace quillon {

class Camera;
class Hole;
struct Sprite;

/// One wooden board: held by two screws, swinging on one, falling with none.
///
/// The panel builds it with `Init`, `Dig` and `Bind`, shows it with `Init_Anim` and `Dig_Anim`, and starts play with
/// `SetDigPath`, `SetRingPoly` and `SetPhysics`.
class Block : public Component {
 public:
  using Shape_Type = BoardShape::Type;

  /// A cut-out that waits to be applied to the collider.
  struct setPath {
    int bholesCount;  ///< The index of its path.
    Path path;
  };

  // Set by the template

  float gravity = 0.7f;
  Shape_Type shapeType = Shape_Type::None;
  Builder bholeTemplate;
  TexturePtr myImage;
  /// The wood grain of each stacking layer.
  std::vector<TexturePtr> AllColor_texture;
  Ref<SpriteRenderer> sr;
  Ref<Rigidbody2D> rb2d;
  Ref<HingeJoint2D> hinge;
  Ref<PolygonCollider2D> pc2d;

  // In play

  /// Worked out from the board's first pose; two boards can share one.
  std::string id;
  /// The stacking layer, 0 on top.
  int layer = 2;
  /// The holes whose screws pin the board.
  std::vector<Ref<Hole>> holes;
  std::vector<Ref<BlockHole>> bholes;
  bool hasBomb = false;
  bool byBomb = false;
  /// An undo is moving the board.
  bool isInRecover = false;

  // Building

  /// Leaves the board invisible until `Init_Anim`.
  void Init(const Config::Block& data, float timeShow);
  void Init_Anim(float timeShow);
  /// Drills a hole at a point in the board's own space, and answers where that is in the world.
  virtual Vec3 Dig(Vec2 local, float timeShow);
  void Dig_Anim(float timeShow);
  void SetDigPath();
  void SetRingPoly();
  /// Pins the board on the hole's screw, if it holds one.
  void Bind(Hole& hole);
  /// Gives the collider the outline of a plank of that size.
  void CalcCollider(Vec2 size);
  Config::Block GetConfig() const;

  // Motion

  void OnScrewOut(Hole& hole);
  void OnScrewIn(Hole& hole);
  /// At the end of the frame, holds, hinges or drops the board by the number of its pins. Anyone may start it.
  Task SetPhysics();
  /// Snaps a moving board onto a pose: x and y in the world, and the angle.
  void onDOPos_Correct(Vec3 originPos_Rot, float time_here);
  /// Takes an active board back to a world rotation and a local position, raised above the screws if `wasRaised`.
  /// `isChangeActive`: it had been cleared.
  void onDORecover(bool isChangeActive, Quat originRotate, int oriLayer, bool wasRaised, Vec3 originPos,
                   float time_here);
  /// Nudges a board that would otherwise come to rest on screws or on another board.
  void ExePhysicsStep();
  /// Retires the board once it has fallen out of view.
  void ExeFrameStep(const Camera& camera);

  // Passing a screw that was driven in at its very edge

  /// Raises the board above the screws until it has left them all behind.
  void onSetLayer_B();
  void canntSet_layer_true(float time);
  void onInMe(const Node& area);
  void onOutMe(const Node& area);

  // Boosters and pause

  /// Lifts the board above the bomb mode's dimming, or puts it back.
  void OnBombClick(bool on);
  void Bomb_Choose();
  void Bomb_Cancel();
  /// Blows the board away.
  void OnBomb_Screws(Vec3 lightPos);
  void SetBomb(Node& mark) { bombTran_ = mark; }
  void OnPause();
  void OnContinue();
  void reset_Anim() { node().SetActive(false); }

  // Queries

  /// Degrees from 0 up to 360.
  float Angle() const { return node().Euler().z; }
  bool isDynamic() const { return rb2d->Type() == BodyType::Dynamic; }
  /// On its way up and to the right.
  bool isRunType() const { return isDynamic() && rb2d->Velocity().x > 0 && rb2d->Velocity().y > 0; }
  const Sprite& GetSprite() const;
  const std::vector<Ref<Hole>>& GetHoles() const { return holes; }
  const std::string& ID() const { return id; }
  bool IsByBomb() const { return byBomb; }
  /// Passing over screws, which it does not collide with meanwhile.
  bool IsRaised() const;
  /// The distance to the nearest drilled hole; 100 without any.
  float magnitude_MyHoleOnTheHole(Vec3 pos) const;
  bool isMyHoleInTheHole(Vec3 pos) const { return magnitude_MyHoleOnTheHole(pos) < 0.13f; }
  bool IsHole_CanIn_UseForNoHind(Vec3 pos) const { return holes.size() >= 2 && magnitude_MyHoleOnTheHole(pos) < 0.01f; }

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;

  void SetOrder(int topOrder);
  void Lower();
  /// Static, since its task may outlive the board.
  static Task ApplyPins(Ref<Block> board);
  void Hold();
  void Loosen();
  Task Snap(Vec3 pose, float motorSeconds);
  void ResumePhysics();
  Task Recover(bool wasCleared, Quat rotation, int oriLayer, bool wasRaised, Vec3 position, float seconds);
  bool MayNudge() const;
  void NudgePlank();
  void NudgeWheel();
  void PlayClearParticles() const;
  void OnContactBegin(Collider2D& other);
  void OnContactEnd(Collider2D& other);
  bool KnocksAgainst(const Block& other) const;

  Ref<Node> bombTran_;
  Vec3 oriScale_Block_{1};
  /// The scale at which a drilled hole has its usual size in the world, whatever the board's.
  Vec3 oriScale_bhole_{0};
  std::vector<setPath> pathList_;
  /// The nudges may act.
  bool extraForce_ = false;
  bool isLayer_B_ = false;
  /// The tick up to which a raised board stays raised in any case.
  std::int64_t layerLockedUntil_ = 0;
  /// The areas round screws that the raised board is inside.
  std::vector<Ref<const Node>> blockHole_InMe_;
  std::vector<Ref<Block>> block_TouchNow_;
  std::vector<Ref<Hole>> hole_TouchNow_;
};

}  // namespace quillon
