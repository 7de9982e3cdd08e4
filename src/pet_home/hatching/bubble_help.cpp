/*
 * Builds the hatching sign from a skeleton with its text attached, and moves it from appearing to
 * its idle and finally out of sight.
 */
#include "pet_home/hatching/bubble_help.hpp"

#include "core/text/text_sprite.hpp"

namespace moss {
namespace {

constexpr double text_size = 72;
constexpr double text_wrap_width = 700;

}  // namespace

void BubbleHelp::on_create() {
  set_sprite(loadSprite(game(), "UI/needs_babble/needs_bubble_2.json", "spr_bubble_help"));
  look.angle = 0.5;
  skeleton_set("need_appears");
  // Stays frozen here until appear() restores the speed.
  puppet.hold_frame(0);

  SpritePtr txt = _text_to_sprite(game(), game().lk.help_hatching, text_size, centred_bold, text_wrap_width);
  puppet.set_attachment("text", std::move(txt), -90);
  puppet.set_slot_color("text", colors::red);
}

void BubbleHelp::on_animation_end() {
  if (puppet.is_playing("need_appears")) {
    skeleton_set("need_babling_idle");
  } else if (puppet.is_playing("need_hide")) {
    // The hidden sign is not destroyed, just made transparent and stopped.
    look.alpha = 0;
    puppet.speed = 0;
  }
}

}  // namespace moss
