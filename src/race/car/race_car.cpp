/*
 * Builds a car from car_info as one body and two wheel objects on sprung joints, then drives it,
 * follows it with the camera and voices its engine. on_step acts on grounded and last_stride_,
 * which on_end_step measured in the step before. The world is drawn to surf_2, which on_draw then
 * copies to the screen in the other drawing pass. Subclasses extend the steps and may swap the
 * tire pictures.
 */
#include "race/car/race_car.hpp"

#include "core/sound/sound.hpp"
#include "race/race_fields.hpp"
#include "race/race_physics.hpp"
#include "race/race_views.hpp"

namespace moss {

void RaceCar::on_create() {
  cam_surf_init();
  camera.cam_follow = !race_fields(game()).free_cam_in_car_redactor;
  build_body();

  // Both directions share one level, copied before value() reads it. At level 10 the reverse speed
  // is -5 - 10 * 0.5 = -10.
  car_info.motor_speed_backwards.level = car_info.motor_speed_forward.level;
  motor_torque = car_info.motor_torque.value();
  motor_speed_forward = car_info.motor_speed_forward.value();
  motor_speed_backwards = car_info.motor_speed_backwards.value();
  air_control_force = car_info.air_control_force.value();

  // Needs the body, which the joints hang on, and motor_torque, which is passed to the driven
  // wheel.
  build_wheels();
  start_engine();
  world_camera(world()) = camera.settled(position(), view().size());
}

void RaceCar::cam_surf_init() {
  surf_2 = std::make_shared<Surface>(back_buffer_size());
  // Must stay in scope until the clear, which is meant for the surface.
  const auto target = game().renderer.use_target(*surf_2);
  game().renderer.clear(colors::white);
  world_view(world()).target = surf_2;
}

void RaceCar::build_body() {
  const ContactRole role{.kind = body_kind::car, .handles = body_kind::terrain, .on_contact = [this](auto&) {
                           ground_col = true;
                           // Each contact sets the alarm to 5 again, so it cannot run out while
                           // contacts keep coming.
                           forget_ground_.set(5);
                         }};
  body_ = std::make_unique<Body>(race_physics(world()), *this, Motion::dynamic, role);
  Material material = car_info.fixture.material;
  // Overrides the track group that car_info gives the material; the wheels keep to the track
  // group.
  material.collision_group = debris_group;
  body_->bind({car_info.fixture.shape, material});
  body_->keep_awake();
}

std::array<SpritePtr, wheel_count> RaceCar::spr_tire() {
  const SpritePtr tire = sprite_asset(game(), "spr_jeep_tire");
  return {tire, tire};
}

void RaceCar::build_wheels() {
  const std::array<SpritePtr, wheel_count> pictures = spr_tire();
  for (std::size_t i = 0; i < wheel_count; ++i) {
    const WheelInfo& info = car_info.whells[i];
    CarTire& wheel = tire_index(position() + info.pos);
    wheel.set_sprite(pictures[i]);
    Body& tire = wheel.create_tire(info.radius, {.density = info.density,
                                                 .friction = car_info.whell_frict.value(),
                                                 .restitution = info.restitution,
                                                 .linear_damping = info.linear_damp,
                                                 .angular_damping = info.angular_damp});
    whells_objects[i] = wheel;
    whells_joints[i] = std::make_unique<WheelJoint>(
        *body_, tire, Suspension{.frequency = info.frequency, .damping_ratio = info.damping_ratio});
  }
  set_driving_torque(motor_torque);
}

void RaceCar::start_engine() {
  audio_emitter = std::make_unique<Emitter>(game().audio);
  audio_emitter->set_position(position());
  game().audio.set_listener(position());
  audio_emitter->play("race_sfx/jeep_engine_snd.ogg",
                      {.loop = true, .priority = 1, .gain = sound_setting(game())});
}

void RaceCar::on_destroy() {
  // The wheels are objects of their own and would outlive the car.
  for (const Handle<CarTire>& wheel : whells_objects) wheel.destroy();
}

void RaceCar::on_room_end() {
  // A parked room keeps its car, which must not hum on in another.
  audio_emitter->set_gain(0);
}

// With auto_move off, the next drive() does not start the motors again by itself.
void RaceCar::stop() {
  auto_move = false;
  for (const Handle<CarTire>& wheel : whells_objects) wheel->body().lock_rotation();
  stop_motors();
}

// Adds a second copy of the hull 150 lower. Its lower edge moves from about -50 to 100, well below
// the wheels, which reach down to about 1.
void RaceCar::stop_yakor_init() {
  Polygon anchor = car_info.fixture.shape;
  for (Vec2& corner : anchor.points) corner.y += 150;
  body_->bind({std::move(anchor), car_info.fixture.material});
}

void RaceCar::put_at(Vec2 place) {
  const auto set_down = [](Body& part, Vec2 at) {
    part.move_to(at);
    part.set_speed({0, 0});
    part.set_angular_velocity(0);
  };
  // The hull has to be level, because the wheels are set down at their unrotated offsets. Speeds
  // are cleared so that no old motion pulls the parts away again.
  body_->set_rotation(0);
  set_down(*body_, place);
  for (std::size_t i = 0; i < wheel_count; ++i)
    set_down(whells_objects[i]->body(), place + car_info.whells[i].pos);
}

void RaceCar::on_key_press(Key key) {
  if (key == Key::alt && game().is_desktop()) kick();
}

void RaceCar::on_step() {
  drive();
  if (camera.cam_follow) {
    Rect& cam = world_camera(world());
    // The distance covered in the last step serves as the speed for the zoom.
    cam = camera.following(cam, position(), last_stride_, view().size());
  }
  update_engine_sound();

  // Counts only while the hull touches ground and no wheel does. Setting the alarm just when it is
  // not running lets it reach its end; setting it in each step would put that off forever.
  if (grounded || !ground_col) {
    unstick_.cancel();
  } else if (!unstick_.running()) {
    unstick_.set(30);
  }
}

// Driving forward wins when both directions apply. In the air, where air control is enabled, the
// torque turns the hull against the sign of the driving direction.
void RaceCar::drive() {
  const bool forward = auto_move || game().is_developer_key_held(Key::right);
  if (!forward && !game().is_developer_key_held(Key::left)) return stop_motors();
  if (!grounded && air_control_enabled) body_->apply_torque(forward ? -air_control_force : air_control_force);
  run_motors(forward ? motor_speed_forward : motor_speed_backwards);
}

void RaceCar::run_motors(double speed) {
  for (std::size_t i = 0; i < wheel_count; ++i) {
    if (car_info.whells[i].active) whells_joints[i]->run_motor(speed);
  }
}

void RaceCar::stop_motors() {
  for (const auto& joint : whells_joints) joint->stop_motor();
}

void RaceCar::set_driving_torque(double torque) {
  for (std::size_t i = 0; i < wheel_count; ++i) {
    if (car_info.whells[i].active) whells_joints[i]->set_max_motor_torque(torque);
  }
}

void RaceCar::update_engine_sound() {
  audio_emitter->set_position(position());
  game().audio.set_listener(position());

  double spin = 0;
  int driven = 0;
  for (std::size_t i = 0; i < wheel_count; ++i) {
    if (!car_info.whells[i].active) continue;
    spin += std::abs(whells_objects[i]->body().angular_velocity());
    ++driven;
  }
  // The mean spin of the driven wheels raises the pitch: 750 gives 1.5. The lower bound of 1
  // avoids dividing by zero when no wheel is driven.
  const double pitch = 1 + spin / std::max(driven, 1) / 1500;
  audio_emitter->set_pitch(approach(audio_emitter->pitch(), pitch, 0.1));
}

void RaceCar::kick() {
  // Scaled by the mass, the kick changes the upward speed by 10 whatever the car weighs.
  const double strength = 10 * body_->mass();
  body_->apply_impulse({0, -strength}, {x, y + 10});
  body_->apply_angular_impulse(strength);
}

void RaceCar::on_end_step() {
  // Copied once the wheels have had their contacts, and kept through the next on_step, although
  // the wheels clear their own flags before it.
  grounded = rear_wheel().grounded || front_wheel().grounded;
  last_stride_ = point_distance(previous_position(), position());
}

void RaceCar::on_draw(Renderer& renderer) {
  if (is_drawing_world(game())) return self_draw(renderer);
  {
    // The finished picture replaces what lies beneath it, with its alpha ignored.
    const auto copy = renderer.use_blend(Blend::off);
    renderer.draw(*surf_2, world().camera());
  }
  // After a resize the old surface is shown once more, and the new one starts out white.
  if (surf_2->size() != back_buffer_size()) cam_surf_init();
}

}  // namespace moss
