#include "pet_home/pet/pet_drag.hpp"

#include "pet_home/house/house_camera.hpp"

namespace moss {
namespace {

/// The held pet goes no higher.
constexpr double md_min_y = 330;
constexpr double max_speed_move_camera = 70;

constexpr double release_character_speed = 50;
constexpr double high_fall_y = y_min - 3 * release_character_speed;
constexpr double landing_y = (y_min + y_max) / 2;
constexpr double throw_kept_each_step = 0.7;
constexpr int throw_frames = 15;

/// How far the view scrolls in a step while the pet is held so far from its left edge.
double edge_scroll(double from_left, double view_width) {
  const double zone = view_width / 4;
  const double into_right_zone = from_left - (view_width - zone);
  if (from_left < zone) return -(1 - std::max(from_left, 1.0) / zone) * max_speed_move_camera;
  if (into_right_zone > 0) return std::clamp(into_right_zone / zone, 0.01, 0.99) * max_speed_move_camera;
  return 0;
}

}  // namespace

void PetDrag::pick_up() {
  // On its board the pet rolls far from its own position. On the trampoline it stands on the raised mat, far
  // above its own position, and is held where it is drawn.
  const Vec2 held_by = pet_.status == CharStatus::trampoline ? pet_.bone_at("root").value_or(pet_.position())
                                                             : pet_.position();
  grip_ = pet_.status == CharStatus::skate ? Vec2{0, 0} : held_by - pet_.mt_mouse();
  pre_x.fill(pet_.mt_mouse_x + grip_.x);
  drag_and_drop_etap = DragStage::none;

  const bool was_in_action = served_need(pet_.status).has_value();
  pet_.md = true;
  pet_.status = CharStatus::held;
  pet_.wear_skeleton(anim_char);
  pet_.set_scale(1);
  pet_.reset_want();

  const Bearing bearing = pet_.bearing();
  pet_.puppet.set_skin(bearing.skin_name);
  if (was_in_action) {
    pet_.cut_to(bearing.an_hold);
  } else {
    pet_.play(bearing.an_hold);
  }
}

void PetDrag::let_go() {
  pet_.md = false;
  drag_and_drop_etap = DragStage::released;
}

bool PetDrag::step() {
  // The release never arrives when the finger lifts while touch is switched off or the room is parked.
  if (pet_.md && !is_finger_down()) let_go();

  switch (drag_and_drop_etap) {
    case DragStage::none: follow_touch(); break;
    case DragStage::released: start_fall(); break;
    case DragStage::high_fall: fall_from_high(); break;
    case DragStage::low_fall: pet_.y = std::min(pet_.y + release_character_speed / 6, landing_y); break;
    case DragStage::landed: land(); return true;
  }
  return false;
}

bool PetDrag::is_finger_down() const {
  return pet_.mt_devId_p != MtObj::no_touch && pet_.game().platform.input.touch(pet_.mt_devId_p).held;
}

void PetDrag::follow_touch() {
  std::shift_right(pre_x.begin(), pre_x.end(), 1);
  pre_x.front() = pet_.x;
  pet_.move_to(pet_.mt_mouse() + grip_);
  pet_.y = std::max(pet_.y, md_min_y);
  scroll_at_view_edge();
}

void PetDrag::scroll_at_view_edge() const {
  const ViewFields& view = pet_.view();
  const double scroll = edge_scroll(pet_.x - view.view_x, view.game_width);
  if (auto* camera = house_camera(pet_.game())) camera->set_x(camera->x + scroll);
}

void PetDrag::start_fall() {
  if (pet_.y <= high_fall_y) {
    release_character_speed_x = std::round(pet_.x - pre_x.back()) / 2;
    const bool tumbles = pet_.random().integer(1, 5) == 1;
    pet_.play(tumbles ? "release_character_fall_high" : "release_character_fall_high_2");
    drag_and_drop_etap = DragStage::high_fall;
  } else {
    pet_.y = std::clamp(pet_.y, y_min, y_max);
    pet_.play("release_character_fall_low");
    drag_and_drop_etap = DragStage::low_fall;
  }
}

void PetDrag::fall_from_high() {
  release_character_speed_x = std::round(release_character_speed_x * throw_kept_each_step);
  pet_.x += release_character_speed_x;
  if (pet_.puppet.frame() >= throw_frames) release_character_speed_x = 0;
  pet_.y = std::min(pet_.y + release_character_speed / 2, landing_y);
}

void PetDrag::on_animation_end() {
  if (!pet_.puppet.is_playing_like("release_character_fall")) return;
  pet_.play(pet_.bearing().an_idle);
  drag_and_drop_etap = DragStage::landed;
}

void PetDrag::land() {
  drag_and_drop_etap = DragStage::none;
  pet_.status = CharStatus::idle;
  pet_.y = std::clamp(pet_.y, y_min, y_max);
  pet_.play(pet_.bearing().an_idle);
}

}  // namespace moss
