#include "pet_home/actions/pet_actions.hpp"

#include "core/data/tuning.hpp"
#include "pet_home/actions/action_buttons.hpp"
#include "pet_home/actions/action_reports.hpp"
#include "pet_home/actions/prev_action.hpp"
#include "pet_home/decor/interac_parent.hpp"
#include "pet_home/needs/need_tuning.hpp"
#include "pet_home/pet/payout.hpp"
#include "pet_home/pet/pet_walk.hpp"
#include "pet_home/tutorial/pet_tutorial.hpp"

namespace moss {
namespace {

/// The hop out of the bed, which follows the wake-up from its frame for each variant.
constexpr std::string_view bed_jump = "jump";
constexpr std::array<int, 2> wake_up_frames{100, 92};

/// A landing is at the top of its hop for so many steps, and then falls ever faster.
constexpr int hop_steps = 13;
constexpr double fall_speed = 20;
constexpr double fall_acceleration = 5;

/// Where a rewarded video leaves a wash animation: shortly before its end.
constexpr double wash_skip_frame = 100;
constexpr double highest_need = 100000;

/// Seconds from the end of a play action until the pet looks for the view again.
constexpr double walk_delay_after_play = 0.3;

/// Set in the user data once the action under way has earned its prize, which a resume must not earn again.
/// A fresh start clears it.
constexpr std::string_view prize_owed_key = "action_prize_owed";

std::string get_sleep_anim(std::string_view kind, int variant) {
  return std::string(kind) + std::to_string(variant);
}

}  // namespace

void PetActions::start(const PetAction& action) {
  if (!tutorial_.allows(action)) return;
  if (ud_get_bol(pet_.game(), prize_owed_key)) ud_del(pet_.game(), prize_owed_key);
  take_place(action, pet_.needs[action.serves]);
  save_prev_action_value(pet_.game(), start_value_);
  if (is(CharStatus::sleep)) set_anim_sleep_variant(std::nullopt);
  pet_.cut_to(variant_of(action.start_animation));
}

void PetActions::resume(const PetAction& action) {
  if (!tutorial_.allows(action)) return;
  const PrevActionRecord record = get_prev_action_value(pet_.game());
  take_place(action, record.value.value_or(pet_.needs[action.serves]));
  if (is(CharStatus::sleep)) set_anim_sleep_variant(record.variant);
  pet_.cut_to(resumed_animation(record.anim));
}

void PetActions::note_for_resume() const {
  if (!action_ || !action_->remembers_animation) return;
  const auto variant = is(CharStatus::sleep) ? std::optional(sleep_anim_variant) : std::nullopt;
  save_prev_action_anim(pet_.game(), pet_.puppet.animation(), variant);
}

void PetActions::set_anim_sleep_variant(std::optional<double> variant) {
  sleep_anim_variant = variant.value_or(pet_.random().integer(1, 2)) == 2 ? 2 : 1;
}

std::string PetActions::variant_of(std::string_view animation) const {
  return is(CharStatus::sleep) ? get_sleep_anim(animation, sleep_anim_variant) : std::string(animation);
}

std::string PetActions::next_process_animation() const {
  return variant_of(pet_.random().pick(action_->process_animations));
}

std::string PetActions::resumed_animation(const std::optional<std::string>& noted) const {
  if (is(CharStatus::sleep)) return next_process_animation();
  if (noted && action_->remembers_animation) {
    if (*noted == action_->end_animation) {
      return action_->resumes_its_end ? *noted : next_process_animation();
    }
    if (std::ranges::count(action_->process_animations, *noted) > 0) return *noted;
  }
  return std::string(action_->start_animation);
}

void PetActions::take_place(const PetAction& action, double start_value) {
  tutorial_.on_action_start(action);
  report_action_start(pet_.game(), action);

  action_ = &action;
  start_value_ = start_value;
  clear_etap();

  pet_.status = action.status;
  pet_.move_to(action.place);
  pet_.set_scale(action.scale);
  if (is(CharStatus::skate)) pet_.wear_skeleton(spr_anim_char_skate);
  if (is(CharStatus::wash)) pet_.set_skin();
  pet_.reset_want();
  walk_.stop();
}

void PetActions::clear_etap() {
  stage_ = ActionStage::started;
  wash_etap_4_end = false;
  bar_ = {};
}

void PetActions::step() {
  switch (stage_) {
    case ActionStage::started: return set_up();
    case ActionStage::lying_down: stage_ = ActionStage::fading_in; return;
    case ActionStage::fading_in:
      if (bar_.fade_in()) offer_reward();
      return;
    case ActionStage::running: return run();
    case ActionStage::finished:
      if (bar_.progress_bar_fade()) stage_ = ActionStage::waiting;
      return;
    case ActionStage::waiting:
      if (is(CharStatus::sleep)) wait_for_wake_up();
      return;
    case ActionStage::landing: return jump();
    case ActionStage::done: return;
  }
}

void PetActions::set_up() {
  tutorial_.on_action_set_up(*action_);
  if (is(CharStatus::wash)) {
    for (InteracParent& decor : pet_.world().all<InteracParent>()) decor.on_wash_start(pet_.depth);
  }
  stage_ = is(CharStatus::sleep) ? ActionStage::lying_down : ActionStage::fading_in;
}

void PetActions::offer_reward() {
  stage_ = ActionStage::running;
  if (tutorial_.teaches(*action_)) return;
  show_action_buttons(pet_.game(), *action_, {pet_, [this](GreenCharacter&) { skip_for_reward(); }});
}

void PetActions::skip_for_reward() {
  Game& game = pet_.game();
  remove_action_buttons(game);
  if (!action_) return;
  need() = std::clamp(need() + need_tuning(game, action_->serves, "_modr_reward"), 0.0, highest_need);
  if (is(CharStatus::wash)) pet_.puppet.set_frame(wash_skip_frame);
  note_rewarded_skip(game);
}

void PetActions::run() {
  tutorial_.hurry(*action_);
  if (!at_most(need(), 0)) return;
  tutorial_.on_need_served(*action_);
  if (is(CharStatus::wash)) {
    wash_etap_4_end = true;
  } else {
    finish();
  }
}

void PetActions::finish() {
  Game& game = pet_.game();
  stage_ = ActionStage::finished;
  report_action_success(game, *action_);
  remove_action_buttons(game);
  if (is(CharStatus::sleep)) tutorial_.pass(*action_);
  if (action_->is_play()) owe_prize(*action_);
  // The pet takes its time on the toilet.
  if (!is(CharStatus::toilet)) pet_.play(variant_of(action_->end_animation));
}

void PetActions::wait_for_wake_up() {
  const int last_frame = pet_.puppet.frame_count() - 1;
  if (pet_.puppet.frame() >= std::min(wake_up_frames[sleep_anim_variant - 1], last_frame)) {
    start_landing(bed_jump);
  }
}

void PetActions::start_landing(std::string_view animation) {
  stage_ = ActionStage::landing;
  landing_steps_ = 0;
  pet_.cut_to(animation);
}

void PetActions::jump() {
  const int falling_steps = ++landing_steps_ - hop_steps;
  if (falling_steps > 0) pet_.y = std::min(pet_.y + fall_speed + fall_acceleration * falling_steps, y_min);
}

void PetActions::on_animation_end() {
  if (!action_) return;
  if (pet_.puppet.is_playing(is(CharStatus::sleep) ? bed_jump : action_->end_animation)) {
    complete();
  } else if (wash_etap_4_end) {
    finish();
  } else if (stage_ < ActionStage::finished) {
    const std::string next = next_process_animation();
    if (!pet_.puppet.is_playing(next)) pet_.cut_to(next);
  } else if (stage_ == ActionStage::waiting && is(CharStatus::toilet)) {
    start_landing(action_->end_animation);
  }
}

void PetActions::complete() {
  Game& game = pet_.game();
  const PetAction& action = *action_;
  need() = new_start_value(game, action.serves);
  leave_furniture();
  pet_.status = CharStatus::idle;
  // The prize and its mark reach the disk first: killed between the two writes, the game resumes an action
  // that has earned its prize already, and does not earn it again.
  if (!action.is_play()) owe_prize(action);
  // The room may end in this very step, and must not resume what has been paid for.
  pet_.char_map_data_save(game);
  tutorial_.pass(action);

  pet_.move_to({action.x_after.value_or(pet_.x), action.is_play() ? y_max : y_min});
  pet_.set_scale(1);
  pet_.wear_skeleton(anim_char);
  pet_.reset_want();
  pet_.set_skin();
  pet_.cut_to(pet_.bearing().an_idle);
  walk_.choose_target_in(action.is_play() ? walk_delay_after_play : PetWalk::alarm_0_timer);
}

void PetActions::owe_prize(const PetAction& action) {
  Game& game = pet_.game();
  if (ud_get_bol(game, prize_owed_key)) return;
  // Reaches the disk in one write with the coins owed, so that a crash neither loses nor doubles them.
  game.setting.set_unsaved(prize_owed_key, 1.0);
  owe_coins(game, sv_get(game, action.prize));
}

void PetActions::cut_short() {
  if (!action_) return;
  if (stage_ < ActionStage::finished) report_action_cut(pet_.game(), *action_);
  leave_furniture();
}

void PetActions::leave_furniture() {
  remove_action_buttons(pet_.game());
  if (is(CharStatus::wash)) pet_.world().for_all<InteracParent>(&InteracParent::on_wash_end);
  action_ = nullptr;
  stage_ = ActionStage::done;
}

void PetActions::green_char_draw_progress_bar(Renderer& renderer) {
  const auto draw = [&](double fill) {
    bar_.green_char_draw_prog_bar(renderer, pet_, action_->reward_pos, fill);
  };
  if (stage_ == ActionStage::fading_in) draw(0);
  if (stage_ == ActionStage::running) draw(action_progress(need(), start_value_));
  if (stage_ == ActionStage::finished) draw(1);
}

}  // namespace moss
