/*
 * Ties two bodies with a Box2D wheel joint, anchored at the wheel's position, and passes motor
 * commands on to it while `joint_` is set.
 */
#include "runtime/physics/wheel_joint.hpp"

#include "runtime/physics/solver.hpp"

namespace moss {

WheelJoint::WheelJoint(Body& chassis, Body& wheel, const Suspension& suspension) : solver_(chassis.solver_) {
  b2WheelJointDef definition;
  definition.Initialize(chassis.body_, wheel.body_, wheel.body_->GetPosition(),
                        {static_cast<float>(suspension.axis.x), static_cast<float>(suspension.axis.y)});
  // Box2D works the stiffness out from the masses that the bodies have now; a later change of mass
  // does not adjust it.
  b2LinearStiffness(definition.stiffness, definition.damping, static_cast<float>(suspension.frequency),
                    static_cast<float>(suspension.damping_ratio), chassis.body_, wheel.body_);
  // Box2D destroys a joint along with either body, so the joint carries the way back to its owner.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  joint_ = static_cast<b2WheelJoint*>(solver_.world().CreateJoint(&definition));
}

WheelJoint::~WheelJoint() {
  if (joint_) solver_.world().DestroyJoint(joint_);
}

void WheelJoint::run_motor(double speed) {
  if (!joint_) return;
  joint_->EnableMotor(true);
  joint_->SetMotorSpeed(static_cast<float>(speed));
}

void WheelJoint::stop_motor() {
  if (joint_) joint_->EnableMotor(false);
}

void WheelJoint::set_max_motor_torque(double torque) {
  if (joint_) joint_->SetMaxMotorTorque(static_cast<float>(torque));
}

}  // namespace moss
