/*
 * Keeps a bubble above the pet's head and turns a tap on it into a hint. The end step copies the
 * pet's place, status and depth, and draw_bubble judges by that stored status whether the want is
 * shown. A tap looks up furniture for the want, points an arrow at it and may store a pan goal in
 * cam_x_need. While that goal is set, on_step does nothing but pan, and further taps are ignored.
 */
#include "pet_home/hud/need_buble.hpp"

#include "core/hints/help_arrow.hpp"
#include "pet_home/house/drop_targets.hpp"
#include "pet_home/house/house_camera.hpp"
#include "pet_home/tutorial/house_hints.hpp"

namespace moss {
namespace {

constexpr Vec2 above_pet{0, -225};
constexpr Vec2 bubble_offset{0, 40};

/// A target this far inside the view needs no pan.
constexpr double view_margin = 100;
constexpr double max_speed_cam = 90;
constexpr double pan_easing = 0.2;
constexpr double pan_end_distance = 10;
/// During a pan the tap area covers the room, so that nothing which slides past is pressed.
constexpr Vec2 room_wide_scale{15000, 5000};

constexpr int arrow_lifetime = 60;

}  // namespace

void NeedBuble::on_create() {
  vis_buble = instance_create<NeedBubleVis>(game(), position(), depth - 1);
}

void NeedBuble::on_end_step() {
  if (!pet_ || !vis_buble) return;
  move_to(pet_->position() + above_pet);
  status = pet_->status;
  depth = pet_->depth - 1;
  // The tap area gets the same offset as the picture, so that a tap lands on what is drawn.
  mask = vis_buble->area().moved(bubble_offset);
  vis_buble->move_to(position() + bubble_offset);
  vis_buble->depth = depth - 1;
}

void NeedBuble::draw_bubble() {
  if (!pet_ || !vis_buble) return;
  if (!pet_->want) mt_enable = false;
  if (pet_->want && is_idle_or_walking(status)) {
    mt_enable = true;
    vis_buble->show(*pet_->want);
  } else {
    vis_buble->hide();
  }
}

std::optional<Furniture> NeedBuble::furniture_for_want() const {
  if (!pet_ || !pet_->want) return std::nullopt;
  switch (*pet_->want) {
    case NeedKind::hunger: return Furniture::table;
    case NeedKind::toilet: return Furniture::toilet;
    case NeedKind::dirt: return Furniture::bath;
    case NeedKind::tiredness: return Furniture::bed;
    case NeedKind::boredom: break;
  }
  if (!is_tutor_compl(game())) return Furniture::skate;
  // After the tutorial a bored pet is offered something only while it is idle; otherwise help
  // finds no target and the tap has no effect.
  if (pet_->status != CharStatus::idle) return std::nullopt;
  return random().choose({Furniture::pool, Furniture::skate, Furniture::big_ball, Furniture::trampoline});
}

void NeedBuble::help() {
  if (cam_x_need) return;
  const std::optional<Furniture> furniture = furniture_for_want();
  const DecorForDnd* target = furniture ? find_drop_target(world(), *furniture) : nullptr;
  if (!target) return;

  if (target->x < view().view_x + view_margin || target->x > view().view_x_2 - view_margin) {
    // Puts the target in the middle: in a game 1000 wide, a target at 2000 sends the left edge to
    // 1500.
    cam_x_need = target->x - view().game_width / 2;
  }
  if (pet_->is_want_games()) {
    point_only_at(*target, *pet_);
  } else if (!world().exists<HelpArrow>()) {
    point_at(*target, *pet_);
  }
}

void NeedBuble::on_step() {
  if (cam_x_need) return pan(*cam_x_need);
  set_scale(1);
  for (HelpArrow& arrow : world().all<HelpArrow>()) arrow.set_auto_dest(arrow_lifetime);
}

void NeedBuble::pan(double target) {
  auto* camera = house_camera(game());
  if (!camera) return cam_x_need.reset();
  look.scale = room_wide_scale;
  const double goal = camera->within_limits(target);
  // Covers a fifth of the remaining way, at most 90 a step: 1000 away moves 90, 100 away moves 20.
  camera->set_x(camera->x + std::clamp((goal - camera->x) * pan_easing, -max_speed_cam, max_speed_cam));
  // Measured against the limited goal, since a target near the room's end may lie where the camera
  // cannot go.
  if (std::abs(goal - camera->x) < pan_end_distance) cam_x_need.reset();
}

}  // namespace moss
