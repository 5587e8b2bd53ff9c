#pragma once

#include "engine/physics/Collider2D.h"

class b2RevoluteJoint;
class b2World;

namespace quillon {

class HingeJoint2D;

enum class BodyType {
  Dynamic,    ///< moved by gravity and contacts
  Kinematic,  ///< held: only moving its node moves it
  Static,     ///< frozen
};

/// Lets the physics step move a node, and other bodies hit it. It needs a `Collider2D` on the same node.
class Rigidbody2D : public Component {
 public:
  /// Set by the builder.
  float linearDamping = 0;
  float angularDamping = 0.05f;

  BodyType Type() const { return type_; }
  /// Any type but dynamic stops the body.
  void SetType(BodyType type);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  Vec2 Velocity() const { return velocity_; }
  /// Ignored unless the body is dynamic, as is the angular velocity.
  void SetVelocity(Vec2 velocity);
  /// Degrees a second, counter-clockwise.
  float AngularVelocity() const { return glm::degrees(spin_); }
  void SetAngularVelocity(float degreesPerSecond);
  void Sleep();
  /// Lets a dynamic body fall on outside the solver, through everything, until its type changes or it is deactivated.
  /// When exactly it is taken away after that can no longer affect any other body.
  void Coast();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider2D;
  friend class HingeJoint2D;
  friend class PhysicsWorld;

  bool NeedsSolver() const { return type_ == BodyType::Dynamic && !coasting_; }
  /// Enters the solver if need be, and brings it the changes made since the last step.
  void Attach(b2World& world, b2Body& ground);
  void Detach();
  void Refilter();
  /// Takes over the result of a step.
  void FollowSolver();
  void Fall(Vec2 gravity);
  void MoveNode(Vec2 position, float radians);

  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1;
  Vec2 velocity_{0};
  float spin_ = 0;
  bool coasting_ = false;

  Collider2D* collider_ = nullptr;
  HingeJoint2D* hinge_ = nullptr;
  b2Body* solved_ = nullptr;
  /// The node's pose when it last agreed with the solver; any other pose is somebody else's doing.
  Pose2D agreedPose_;
};

/// While enabled, nails one point of the node's body to the place in the world where that point then lies.
/// Moving the node by hand takes the nail along.
class HingeJoint2D : public Component {
 public:
  /// In the node's own space.
  Vec2 Anchor() const { return anchor_; }
  /// Nails the body anew.
  void SetAnchor(Vec2 anchor);
  /// The speed is in degrees a second, clockwise.
  void SetMotor(float speed, float maxTorque);
  void SetUseMotor(bool use);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Rigidbody2D;

  void Attach(b2Body& ground, b2Body& body);
  void Detach();
  void ApplyMotor();

  Vec2 anchor_{0};
  float motorSpeed_ = 0;
  float maxTorque_ = 0;
  bool useMotor_ = false;
  b2RevoluteJoint* joint_ = nullptr;
};

}  // namespace quillon
