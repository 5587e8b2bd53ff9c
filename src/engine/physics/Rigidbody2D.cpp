/*
 * Keeps scene nodes and Box2D bodies in step in both directions. Attach carries node changes into
 * the solver, creating the b2Body on first use, and FollowSolver brings the solved motion back
 * through MoveNode; agreedPose_ tells the two sources apart. Values set while there is no b2Body
 * are kept and handed over on creation. A hinge's joint is made at the end of its body's Attach
 * and must go before the b2Body does.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"

namespace quillon {
namespace {

b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToSolver(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

float Radians(const Pose2D& pose) { return std::atan2(pose.xAxis.y, pose.xAxis.x); }

}  // namespace

// The speeds are cleared while type_ still holds the old type, because both setters ignore a body
// that is not dynamic. Ending the coast lets Attach build a b2Body again.
void Rigidbody2D::SetType(BodyType type) {
  if (type == type_) return;
  // The solver would let a kinematic body drift on for ever.
  SetVelocity({0, 0});
  SetAngularVelocity(0);
  type_ = type;
  coasting_ = false;
  if (solved_) solved_->SetType(ToSolver(type));
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (std::exchange(gravityScale_, scale) == scale || !solved_) return;
  solved_->SetGravityScale(scale);
  // A sleeping body would not feel the new gravity.
  solved_->SetAwake(true);
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (type_ != BodyType::Dynamic) return;
  velocity_ = velocity;
  if (solved_) solved_->SetLinearVelocity(ToSolver(velocity));
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (type_ != BodyType::Dynamic) return;
  spin_ = glm::radians(degreesPerSecond);
  if (solved_) solved_->SetAngularVelocity(spin_);
}

void Rigidbody2D::Sleep() {
  velocity_ = {0, 0};
  spin_ = 0;
  if (solved_) solved_->SetAwake(false);
}

void Rigidbody2D::Coast() {
  if (type_ != BodyType::Dynamic) return;
  coasting_ = true;
  // velocity_ and spin_ outlive the b2Body, and Fall goes on from them.
  Detach();
}

void Rigidbody2D::OnEnable() {
  collider_ = node().Get<Collider2D>();
  if (!collider_) throw std::logic_error("the body of '" + node().name + "' has no collider");
  collider_->body_ = this;
  collider_->OnMoved();
  PhysicsWorld::Current().Add(*this);
}

void Rigidbody2D::OnDisable() {
  if (!collider_) return;
  Sleep();
  Detach();
  coasting_ = false;
  PhysicsWorld::Current().Remove(*this);
  std::exchange(collider_, nullptr)->body_ = nullptr;
}

void Rigidbody2D::Attach(b2World& world, b2Body& ground) {
  const Pose2D& pose = collider_->pose_;
  if (coasting_ || !collider_->ownBounds_) return;
  if (!solved_) {
    b2BodyDef body;
    body.type = ToSolver(type_);
    body.position = ToSolver(pose.position);
    body.angle = Radians(pose);
    body.linearDamping = linearDamping;
    body.angularDamping = angularDamping;
    body.gravityScale = gravityScale_;
    body.awake = type_ == BodyType::Dynamic;
    solved_ = world.CreateBody(&body);
    collider_->AddFixtures(*solved_);
    // The speeds follow the fixtures, since Box2D adjusts the linear velocity of a spinning body
    // when new mass shifts its centre.
    solved_->SetLinearVelocity(ToSolver(velocity_));
    solved_->SetAngularVelocity(spin_);
  } else if (pose != agreedPose_) {
    // Something other than the solver moved the node. The hinge lets go here so that the Attach
    // below nails it at the new place.
    solved_->SetTransform(ToSolver(pose.position), Radians(pose));
    solved_->SetAwake(true);
    if (hinge_) hinge_->Detach();
  }
  agreedPose_ = pose;
  if (hinge_) hinge_->Attach(ground, *solved_);
}

void Rigidbody2D::Detach() {
  if (!solved_) return;
  // DestroyBody also destroys the joints on the body, which would leave the hinge with a dangling
  // joint_.
  if (hinge_) hinge_->Detach();
  solved_->GetWorld()->DestroyBody(std::exchange(solved_, nullptr));
}

// A collider is switched off by the contact filter, since a body without fixtures would lose its mass.
void Rigidbody2D::Refilter() {
  if (!solved_) return;
  for (b2Fixture* fixture = solved_->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
  solved_->SetAwake(true);
}

void Rigidbody2D::FollowSolver() {
  if (!solved_ || type_ != BodyType::Dynamic) return;
  // In the step that puts a body to sleep, Box2D still moves it and then zeroes its speed. The
  // earlier speed makes this last move reach the node.
  const bool wasMoving = velocity_ != Vec2(0) || spin_ != 0;
  velocity_ = FromSolver(solved_->GetLinearVelocity());
  spin_ = solved_->GetAngularVelocity();
  if (wasMoving || solved_->IsAwake()) MoveNode(FromSolver(solved_->GetPosition()), solved_->GetAngle());
}

void Rigidbody2D::Fall(Vec2 gravity) {
  // The new speed already counts for this tick's move: at 60 ticks a second, a gravity of -60
  // takes a resting body to -1 and moves it by -1/60.
  velocity_ += gravity * gravityScale_ * kTickSeconds;
  const Pose2D& pose = collider_->pose_;
  MoveNode(pose.position + velocity_ * kTickSeconds, Radians(pose) + spin_ * kTickSeconds);
}

void Rigidbody2D::MoveNode(Vec2 position, float radians) {
  node().SetPosition({position, node().Position().z});
  node().SetRotation(Quat(std::cos(radians / 2), 0, 0, std::sin(radians / 2)));
  PhysicsWorld::Current().SyncTransforms();
  // Read back from the collider after the sync, so that Attach compares like with like and does
  // not take this move for an outside one.
  agreedPose_ = collider_->pose_;
}

void HingeJoint2D::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  Detach();
}

void HingeJoint2D::SetMotor(float speed, float maxTorque) {
  motorSpeed_ = speed;
  maxTorque_ = maxTorque;
  ApplyMotor();
}

void HingeJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  ApplyMotor();
}

void HingeJoint2D::OnEnable() {
  auto* body = node().Get<Rigidbody2D>();
  if (!body) throw std::logic_error("the hinge of '" + node().name + "' has no body");
  body->hinge_ = this;
}

void HingeJoint2D::OnDisable() {
  Detach();
  if (auto* body = node().Get<Rigidbody2D>()) body->hinge_ = nullptr;
}

void HingeJoint2D::Attach(b2Body& ground, b2Body& body) {
  if (joint_) return;
  b2RevoluteJointDef joint;
  // The b2Body knows position and rotation but no scale, so the anchor is scaled first: (0.5, 0)
  // on a node of scale 2 lies 1 unit from the origin.
  joint.Initialize(&ground, &body, body.GetWorldPoint(ToSolver(anchor_ * Vec2(node().WorldScale()))));
  joint_ = static_cast<b2RevoluteJoint*>(body.GetWorld()->CreateJoint(&joint));
  body.SetAwake(true);
  ApplyMotor();
}

void HingeJoint2D::Detach() {
  if (joint_) joint_->GetBodyA()->GetWorld()->DestroyJoint(std::exchange(joint_, nullptr));
}

void HingeJoint2D::ApplyMotor() {
  if (!joint_) return;
  // Box2D counts counter-clockwise as positive, so 90 degrees a second clockwise becomes about
  // -1.57 radians.
  joint_->SetMotorSpeed(-glm::radians(motorSpeed_));
  joint_->SetMaxMotorTorque(maxTorque_);
  joint_->EnableMotor(useMotor_);
}

}  // namespace quillon
