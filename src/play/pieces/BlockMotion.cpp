// How a board moves: pins, snaps, undo, nudges, knocks and its fall out of the stage.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/Prefab.h"
#include "core/ShareClass.h"
#include "core/sound/SoundManager.h"
#include "core/util/CircleUtils.h"
#include "core/util/ScriptExpand.h"
#include "core/util/Tool.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Layers.h"

namespace quillon {
namespace {

constexpr float kSnapSeconds = 0.1f;
constexpr float kSnapTorque = 180;
constexpr std::array kSplinterColors{Rgb(0x7b4625), Rgb(0x7b4625), Rgb(0xffde3b), Rgb(0x2abf54),
                                     Rgb(0x2acccc), Rgb(0xff49d3), Rgb(0x2acccc), Rgb(0xff6e00)};

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

bool RollsFast(const Block& board) { return board.rb2d->Velocity().x > 1.2f || board.rb2d->Velocity().y > 0.6f; }

float LargerComponent(Vec2 v) { return std::max(v.x, v.y); }

}  // namespace

void Block::OnScrewOut(Hole& hole) {
  const auto pin = std::find(holes.begin(), holes.end(), &hole);
  if (pin == holes.end()) return;
  holes.erase(pin);
  if (holes.size() <= 1) {
    // About to move: the empty holes under its drilled holes remember how it lay.
    for (const auto& empty : GamePanelBase::holes) {
      if (!empty || empty->hasScrew) continue;
      for (const auto& bhole : bholes) {
        empty->Ray_Block_BySreawOut(*this,
                                    glm::distance(Vec2(bhole->node().Position()), Vec2(empty->node().Position())));
      }
    }
  }
  if (!isInRecover) Start(SetPhysics());
}

void Block::OnScrewIn(Hole& hole) {
  AddOnce(holes, &hole);
  if (isInRecover) return;
  if (isDynamic()) {
    hole.Pos_Correct(*this, kSnapSeconds);
  } else {
    Start(SetPhysics());
  }
}

Task Block::SetPhysics() { return ApplyPins(this); }

Task Block::ApplyPins(Ref<Block> board) {
  co_await EndOfFrame();
  if (board && board->holes.size() == 1) {
    // The more upright it stands, the longer it hesitates.
    const double hesitation = (1 - std::abs(90 - std::fmod(board->Angle(), 180.0f)) / 90) * 0.1;
    if (TicksFor(hesitation) > 0) co_await Seconds(hesitation);
  }
  if (!board) co_return;
  // Counted again, since a second screw may have arrived meanwhile.
  board->holes.size() >= 2 ? board->Hold() : board->Loosen();
}

void Block::Hold() {
  rb2d->SetType(BodyType::Kinematic);
  rb2d->Sleep();
  hinge->SetEnabled(false);
  extraForce_ = false;
}

void Block::Loosen() {
  rb2d->SetType(BodyType::Dynamic);
  rb2d->SetGravityScale(gravity);
  extraForce_ = true;
  hinge->SetEnabled(!holes.empty());
  if (holes.empty()) return;
  const Vec2 toPin = holes.front()->node().Position() - node().Position();
  hinge->SetAnchor(CircleUtils::rotatePoint(toPin, {0, 0}, -glm::radians(Angle())) / Vec2(oriScale_Block_));
}

void Block::onDOPos_Correct(Vec3 originPos_Rot, float time_here) { Start(Snap(originPos_Rot, time_here - 0.05f)); }

// The motor swings the board most of the way about its pin, and a short tween closes the gap.
Task Block::Snap(Vec3 pose, float motorSeconds) {
  rb2d->SetGravityScale(0);
  pc2d->SetEnabled(false);
  Log::Debug("INtoHere");
  hinge->SetMotor(-DeltaDegrees(Angle(), pose.z) / motorSeconds, kSnapTorque);
  hinge->SetUseMotor(true);
  co_await Seconds(motorSeconds);
  hinge->SetMotor(0, kSnapTorque);
  co_await Seconds(0.02);
  tween::Move(node(), {pose.x, pose.y, 0}, 0.03);
  tween::Rotate(node(), {0, 0, pose.z}, 0.03);
  co_await Seconds(0.03);
  // One more physics step has run since the tweens ended, and a board without a pin has drifted in it.
  node().SetPosition({pose.x, pose.y, 0});
  node().SetEuler({0, 0, pose.z});
  ResumePhysics();
  hinge->SetUseMotor(false);
  Log::Debug("矫正结果与偏差 R： {}--{}\n               P({}, {})--({}, {})", Angle(), pose.z, node().Position().x,
             node().Position().y, pose.x, pose.y);
}

void Block::ResumePhysics() {
  pc2d->SetEnabled(true);
  rb2d->SetGravityScale(gravity);
  rb2d->SetAngularVelocity(0);
  rb2d->SetVelocity({0, 0});
  Start(SetPhysics());
}

void Block::onDORecover(bool isChangeActive, Quat originRotate, int oriLayer, bool wasRaised, Vec3 originPos,
                        float time_here) {
  Start(Recover(isChangeActive, originRotate, oriLayer, wasRaised, originPos, time_here));
}

Task Block::Recover(bool wasCleared, Quat rotation, int oriLayer, bool wasRaised, Vec3 position, float seconds) {
  isInRecover = true;
  hinge->SetEnabled(false);
  pc2d->SetEnabled(false);
  rb2d->SetType(BodyType::Static);
  rb2d->SetGravityScale(0);

  if (wasCleared) node().SetRotation(rotation);
  tween::LocalMove(node(), position, 0.9 * seconds);
  tween::Rotate(node(), rotation, 0.9 * seconds);
  co_await Seconds(0.9 * seconds);

  layer = oriLayer;
  // One that lay over screws goes on passing them: lowered onto them, it would be thrown off its pin.
  wasRaised ? onSetLayer_B() : Lower();
  canntSet_layer_true(2);
  pc2d->SetEnabled(true);
  // The screws come back now, to one board a tick. It stays frozen until it has all of its own, or it would slip.
  co_await Seconds(0.1 * seconds);
  isInRecover = false;
  ResumePhysics();
}

void Block::ExePhysicsStep() {
  if (!extraForce_ || !isDynamic() || !node().IsActive() || !MayNudge()) return;
  if (shapeType == Shape_Type::circle) {
    NudgeWheel();
  } else if (shapeType != Shape_Type::None) {
    NudgePlank();
  }
}

bool Block::MayNudge() const {
  const float angle90 = std::fmod(Angle(), 90.0f);
  const auto offAxis = [&](float tolerance) { return angle90 > tolerance && angle90 < 90 - tolerance; };
  const size_t boards = block_TouchNow_.size();
  const size_t screws = hole_TouchNow_.size();

  if (node().name == BoardShape::kBar && offAxis(2)) return false;
  if (holes.size() == 1) return !offAxis(5) && boards == 0 && (shapeType != Shape_Type::polygon || screws == 0);
  if (!holes.empty()) return true;
  if (node().name == BoardShape::kRing && screws > 0) return false;
  if (shapeType != Shape_Type::bar) return boards + screws <= 1;
  if (screws < 2) return true;
  // Across several screws, only a bar that lies level on them is helped off.
  const float firstHeight = hole_TouchNow_.front()->node().LocalPosition().y;
  return !offAxis(3) && std::none_of(hole_TouchNow_.begin(), hole_TouchNow_.end(), [&](const Ref<Hole>& screw) {
    return std::abs(screw->node().LocalPosition().y - firstHeight) > 1;
  });
}

// A slow drift is pushed on in its own direction, and a standstill away from the middle of the panel.
void Block::NudgePlank() {
  const float vx = rb2d->Velocity().x;
  const float speed = std::abs(vx);
  Vec2 push{0};
  if (vx == 0) {
    push = node().Position().x < 0 ? ShareClass::LeftForce : ShareClass::RightForce;
  } else if (holes.size() == 1) {
    if (speed < 0.15f) push.x = std::copysign(0.01f, vx) * Tool::Remap(0.5f, 0, 0.01f, 1, vx);
  } else if (speed < 0.7f) {
    push.x = std::copysign(0.06f, vx) * Tool::Remap(0.2f, 0, 0.01f, 1, -speed);
  }
  if (push != Vec2(0)) rb2d->SetVelocity(rb2d->Velocity() + push);
}

void Block::NudgeWheel() {
  const float outwards = node().Position().x < 0 ? 1 : -1;
  if (holes.empty()) {
    if (rb2d->Velocity().x <= 1) rb2d->SetAngularVelocity(30 * outwards);
  } else if (holes.size() == 1) {
    const bool onItsAxle = glm::distance(holes.front()->node().Position(), node().Position()) < 1e-5f;
    onItsAxle ? rb2d->SetAngularVelocity(15 * outwards) : NudgePlank();
  }
}

void Block::ExeFrameStep(const Camera& camera) {
  if (isInRecover) return;
  const Vec3 position = node().Position();
  if (ScriptExpand::IsVisibleFrom(*sr, camera)) return;
  // Out of sight, a free board falls on without touching anything; in sight it still collides.
  if (holes.empty()) rb2d->Coast();
  if (position.y >= GamePanelBase::bottomY) return;

  node().SetActive(false);
  EventManager::TriggerEvent("BlockComplete");
  SoundManager::Instance()->PlayOneShot("BlockFall");
  SoundManager::Instance()->CallVibration(20);
  PlayClearParticles();
  EventManager::TriggerEvent("GoldAdd_Block", static_cast<int>(bholes.size()), position.x);
}

void Block::PlayClearParticles() const {
  auto& splinters = Instantiate<ParticleSystem>(Prefab("Prefabs/Game/BlockCompletePS"), Engine::Current().scene());
  Node& burst = splinters.node();
  splinters.color = kSplinterColors[device::Rng().Range(0, static_cast<int>(kSplinterColors.size()))];
  burst.ChildAt(0).Get<ParticleSystem>()->color = splinters.color;

  float x = node().Position().x;
  if (std::abs(x) > GamePanelBase::limitX) {
    // It left by the side: the burst leans in from that corner.
    burst.SetLocalEuler({x < 0 ? -110 : -70, -90, 90});
    x = std::copysign(GamePanelBase::limitX - 0.5f, x);
  }
  burst.SetPosition({x, GamePanelBase::bottomY, 0});
  Log::Debug("GamePanelBase.bottomY{} {}", GamePanelBase::bottomY, burst.Position().y);
}

void Block::OnContactBegin(Collider2D& other) {
  auto* board = other.OwnerAs<Block>();
  auto* screw = other.OwnerAs<Hole>();
  if (board) AddOnce(block_TouchNow_, board);
  if (screw) AddOnce(hole_TouchNow_, screw);
  if (isInRecover) return;
  // Both boards hear of their contact; the one with the smaller id speaks for the two.
  if (screw || (board && std::stoi(id) < std::stoi(board->id) && KnocksAgainst(*board))) {
    SoundManager::Instance()->PlayOneShot("woodBlock");
  }
}

void Block::OnContactEnd(Collider2D& other) {
  std::erase(block_TouchNow_, other.OwnerAs<Block>());
  std::erase(hole_TouchNow_, other.OwnerAs<Hole>());
}

// Wheels roll along other boards, making and breaking contact all the time, so they knock only at speed.
bool Block::KnocksAgainst(const Block& other) const {
  const bool isWheel = shapeType == Shape_Type::circle;
  const bool otherIsWheel = other.shapeType == Shape_Type::circle;
  if (!isWheel && !otherIsWheel) return true;
  if ((isWheel && RollsFast(*this)) || (otherIsWheel && RollsFast(other))) return true;
  if (shapeType == Shape_Type::polygon || other.shapeType == Shape_Type::polygon) return false;
  return std::max(LargerComponent(rb2d->Velocity()), LargerComponent(other.rb2d->Velocity())) > 0.6f;
}

}  // namespace quillon
