#pragma once

#include <array>
#include <memory>

#include "race/car/car_camera.hpp"
#include "race/car/car_info.hpp"
#include "race/car/car_tire.hpp"
#include "runtime/physics/wheel_joint.hpp"

namespace moss {

/// A body on two sprung wheels, with an engine. It leads the world camera, and shows what that camera sees in
/// the UI view, at its own depth.
class RaceCar : public GameObject {
 public:
  CarInfo car_info;
  CarCamera camera;
  std::array<Handle<CarTire>, wheel_count> whells_objects;

  double motor_torque = 0;
  double motor_speed_forward = 0;
  double motor_speed_backwards = 0;
  double air_control_force = 0;
  bool auto_move = false;
  bool air_control_enabled = true;

  bool grounded = false;    ///< A wheel touches the ground.
  bool ground_col = false;  ///< The body itself has just touched terrain.

  Body& body() const { return *body_; }
  CarTire& rear_wheel() const { return *whells_objects.front(); }
  CarTire& front_wheel() const { return *whells_objects.back(); }
  const Emitter& engine_sound() const { return *audio_emitter; }

  /// Ends the drive for good: the car slides to a halt on locked wheels.
  void stop();
  /// Hangs an anchor ("yakor") under the car: a second body shape that catches on the track.
  void stop_yakor_init();
  /// Makes the world picture, and with it turns the world view on.
  void cam_surf_init();
  /// Sets it down somewhere else, level and at rest.
  void put_at(Vec2 place);

 protected:
  void on_create() override;
  void on_destroy() override;
  void on_room_end() override;
  void on_key_press(Key key) override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(Renderer& renderer) override;

  /// The kind of the wheels, and their pictures. A child may choose others, or no pictures.
  virtual CarTire& tire_index(Vec2 at) { return instance_create<CarTire>(game(), at, depth - 2); }
  virtual std::array<SpritePtr, wheel_count> spr_tire();
  void set_driving_torque(double torque);

  std::unique_ptr<Emitter> audio_emitter;

 private:
  void build_body();
  void build_wheels();
  void start_engine();
  void drive();
  void run_motors(double speed);
  void stop_motors();
  void update_engine_sound();
  void kick();
  Size back_buffer_size() const { return Size{game().screen.port().size()}; }

  std::unique_ptr<Body> body_;
  std::array<std::unique_ptr<WheelJoint>, wheel_count> whells_joints;
  std::shared_ptr<Surface> surf_2;  ///< The world picture.
  double last_stride_ = 0;          ///< How far it moved in the last step.

  Alarm forget_ground_{*this, [this] { ground_col = false; }};
  Alarm unstick_{*this, [this] {
                   if (ground_col) kick();
                 }};
};

}  // namespace moss
