/*
 * Adds the rules of the race to the car: jumps, boosts, obstacles, lives and the pose of the pet.
 * Obstacles and the boost change motor_torque, motor_speed_forward and boost_time, which the next
 * steps turn into wheel motion. on_step drives and steers the pose, and on_end_step sets the
 * torque once the base class has refreshed grounded. Both hold still during the countdown and the
 * pause dialog.
 */
#include "race/car/car_character.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/sound/fsnd.hpp"
#include "core/sound/sound.hpp"
#include "race/flow/race_jump_mask.hpp"
#include "race/flow/race_start_timer.hpp"
#include "race/hud/life_controller.hpp"
#include "race/hud/race_hud.hpp"
#include "race/race_fields.hpp"
#include "race/race_physics.hpp"
#include "race/race_views.hpp"
#include "services/app/race_music.hpp"

namespace moss {
namespace {

constexpr std::string_view riding = "idle_ride";
constexpr std::string_view jumping = "action_springboard_nojump";
constexpr std::string_view boosting = "action_fast_ride";

// Y grows downwards, so this is mostly upwards. It is added to the speed the car already has.
constexpr Vec2 jump_speed{5, -35};
constexpr double steepest_tilt = 22;

}  // namespace

RaceCar& create_car_character(Game& game, Vec2 at, double depth) {
  return instance_create<CarCharacter>(game, at, depth);
}

void CarCharacter::on_create() {
  RaceCar::on_create();
  set_sprite(sprite_asset(game(), "anim_char"));
  puppet.play(riding);
  air_control_enabled = false;
  auto_move = true;
  // The whole camera is replaced, so cam_follow is carried over from what RaceCar::on_create
  // chose.
  camera = {.cam_follow = camera.cam_follow,
            .camera_scale = 1.5,
            .camera_local_pos_smesch = {300, -200},
            .camera_lerp_speed_x = 0.4,
            .camera_lerp_speed_y = 0.1,
            .dynamic_zoom = true,
            .spd_zoom_out_cof = 2,
            .max_spd_zoom = 90};

  instance_create<RaceJumpMask>(game(), view().top_left(), 0);
  // The base class has settled the camera with its default framing; this does it again with the
  // new one.
  world_camera(world()) = camera.settled(position(), view().size());
}

void CarCharacter::jump() {
  if (puppet.is_playing(jumping) || !grounded) return;
  sndPlay(game(), "race_sfx/snd_jump_button.ogg");
  puppet.play(jumping);
  body().set_speed(body().speed() + jump_speed);
}

void CarCharacter::boost() {
  sndPlay(game(), "race_sfx/snd_nitro.ogg");
  boost_time = seconds(3);
  puppet.play(boosting);
}

// With the default car, torque falls from 3000 to 1500 and forward speed from 450 to 75 until
// end_slow restores them. It also cuts off a running boost.
void CarCharacter::slow() {
  motor_torque = car_info.motor_torque.value() / 2;
  motor_speed_forward = car_info.motor_speed_forward.value() / 6;
  slow_timer_.set(seconds(3));
  boost_time = 0;
}

void CarCharacter::end_slow() {
  motor_torque = car_info.motor_torque.value();
  motor_speed_forward = car_info.motor_speed_forward.value();
}

void CarCharacter::obstacle_collision(const Obstacle& obstacle) {
  if (obstacle.effect == Obstacle::Effect::slow) slow();
  if (obstacle.effect == Obstacle::Effect::damage) damage();
  // Scaling by the mass makes the change of speed the same for any car: a push of 3 takes off 3.
  body().apply_impulse({-obstacle.push * body().mass(), 0}, {x + 10, y});
}

void CarCharacter::damage() {
  auto* panel = world().first<LifeController>();
  if (!panel) return;
  look.blend = colors::grey;
  panel->lose_life();
  if (panel->lifes == 0) lose_race();
}

void CarCharacter::lose_race() {
  stop();
  --race_fields(game()).mini_game_lifes;
  ins_dlg(game(), "race_lose");
  remove_hud(world());
}

void CarCharacter::on_key_press(Key key) {
  RaceCar::on_key_press(key);
  if (key == Key::space && game().is_desktop()) jump();
}

// Sound is settled before the early return, so that a dialog silences the engine and the music.
// Returning skips the base step as well, which leaves motors, camera and rescue untouched.
void CarCharacter::on_step() {
  const bool is_held = is_dialog_open(game(), "pause") || is_dialog_open(game(), "race_finish");
  set_audible(!is_held);
  if (is_held || world().exists<RaceStartTimer>()) return;

  right_itself();
  recover_tint();
  RaceCar::on_step();
  hold_jump_pose();
  if (auto_move) rescue_.watch(*this);
}

void CarCharacter::set_audible(bool audible) {
  audio_emitter->set_gain(audible ? sound_setting(game()) : 0);
  game().fields<RaceMusic>().rase_music_sound.set_gain(audible ? music_setting(game()) : 0);
}

// Limits the tilt, then brakes the spin against what is left. At 30 degrees the car is set to 22
// and loses 44 of angular velocity.
void CarCharacter::right_itself() {
  const double tilt = std::clamp(body().rotation(), -steepest_tilt, steepest_tilt);
  if (tilt != body().rotation()) body().set_rotation(tilt);
  body().set_angular_velocity(body().angular_velocity() - 2 * tilt);
}

void CarCharacter::recover_tint() {
  // Rounding up keeps the fade moving. From 250 a step of 5 percent gives 250.25, which a plain
  // cast would cut back to 250 for good.
  const int grey = static_cast<int>(std::ceil(approach<double>(look.blend.red(), 255, 0.05)));
  look.blend = Color::rgb(grey, grey, grey);
}

// Holds the jump at its middle frame while in the air. With 20 frames, a frame above 10 and up to
// 11 goes back to 10; one past 11 is left to play out.
void CarCharacter::hold_jump_pose() {
  const double middle = puppet.frame_count() / 2.0;
  if (!puppet.is_playing(jumping) || grounded || puppet.frame() > middle + 1) return;
  if (puppet.frame() > middle) puppet.set_frame(middle);
  body().set_rotation(body().rotation() + 0.3 * turn_between(body().rotation(), 0));
}

void CarCharacter::on_end_step() {
  race_fields(game()).car_pos_x = x;
  if (is_dialog_open(game(), "pause") || world().exists<RaceStartTimer>()) return;
  RaceCar::on_end_step();

  // The torque is set anew in each step, so changes made by slow() or end_slow() reach the motor
  // here. A boost doubles it and also pushes the front wheel forward, in proportion to the wheel's
  // mass.
  if (boost_time <= 0) return set_driving_torque(motor_torque);
  --boost_time;
  set_driving_torque(2 * motor_torque);
  CarTire& wheel = front_wheel();
  wheel.body().apply_force({150 * wheel.body().mass(), 0}, {wheel.x + 10, wheel.y});
}

void CarCharacter::on_animation_end() {
  // A finished jump goes back to the boost pose if steps of boost remain.
  const std::string_view next = boost_time > 0 ? boosting : riding;
  if (!puppet.is_playing(next)) puppet.play(next);
}

void CarCharacter::on_draw(Renderer& renderer) {
  RaceCar::on_draw(renderer);
  if (ud_get(game(), "draw_phy_debug", 0) != 0) race_physics(world()).draw_debug(renderer, 0.8);
}

}  // namespace moss
