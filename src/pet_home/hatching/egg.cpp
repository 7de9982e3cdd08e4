/*
 * Moves the egg back and forth between two entry points: strike() accepts a blow only in the
 * waiting phase and starts a crack, and on_animation_end() uses the strike count to choose the
 * next wait or the end. The opening twitches lead to the first wait, and the fourth crack records
 * the birth and changes the room.
 */
#include "pet_home/hatching/egg.hpp"

#include "core/rooms/room_change.hpp"
#include "core/sound/fsnd.hpp"
#include "pet_home/hatching/bubble_help.hpp"

namespace moss {
namespace {

constexpr int strikes_to_hatch = 4;

}  // namespace

void Egg::on_create() {
  set_sprite(loadSprite(game(), "character_green/egg_hatching/egg_hatching.json", "egg_hatching"));
  play_sound("egg_twitch_1");
  skeleton_set("egg_twitch_1");
}

std::optional<int> Egg::strike() {
  if (phase_ != Phase::waiting) return std::nullopt;

  phase_ = Phase::cracking;
  ++strikes_;
  if (strikes_ == strikes_to_hatch) world().for_all<BubbleHelp>(&BubbleHelp::hide);

  // Strike 2 gives "hatching_2", which names both the animation and the sound file.
  const std::string crack = "hatching_" + std::to_string(strikes_);
  skeleton_set(crack);
  if (strikes_ > 1) stop_streamed_sounds(game());
  play_sound(crack);
  return strikes_;
}

void Egg::on_animation_end() {
  if (strikes_ == 0) {
    wait_for_strike("egg_twitch_2");
    world().for_all<BubbleHelp>(&BubbleHelp::appear);
    play_sound("egg_twitch_2");
  } else if (strikes_ < strikes_to_hatch) {
    wait_for_strike("idle_" + std::to_string(strikes_));
    play_sound("hatching_idle");
  } else {
    // This frame is the one that slides away, and the loop's first would show a whole egg again.
    puppet.hold_last_frame();
    finish_hatching(game());
  }
}

void Egg::wait_for_strike(std::string_view animation) {
  // The end of a waiting animation comes back here with the phase unchanged. Setting the animation
  // again would restart it, so only the first call after a twitch or crack does.
  if (phase_ != Phase::waiting) skeleton_set(animation);
  phase_ = Phase::waiting;
}

void Egg::play_sound(std::string_view name) const {
  sndPlay(game(), "character_green/egg_hatching/snds/" + std::string(name) + ".ogg");
}

void finish_hatching(Game& game) {
  ud_set_bol(game, "viluplenie");
  room_goto_ext(game, rm_house, TransitionMode::blurred_slide, Sprites::free);
}

}  // namespace moss
