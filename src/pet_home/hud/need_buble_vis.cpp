/*
 * Plays the bubble as a chain of skeleton animations. A call to show starts need_appears, and each
 * ending animation picks the next one until need_babling_idle is reached. A call to hide starts
 * the way out, which finishes by dropping the sprite. The fields show_bol and spr_buble hold what
 * was last asked for, so that repeated calls do not restart the chain.
 */
#include "pet_home/hud/need_buble_vis.hpp"

#include "core/text/text_sprite.hpp"

namespace moss {
namespace {

constexpr Rect sign_area{-122, -183, 122, -20};
constexpr Rect icon_area{-72, -155, 72, -20};

constexpr double text_size = 48;
constexpr double text_wrap_width = 500;
constexpr double text_angle = -90;

constexpr PerNeed<std::string_view lockit::*> sign_texts{
    .hunger = &lockit::help_food,
    .toilet = &lockit::help_toilet,
    .dirt = &lockit::help_bath,
    .tiredness = &lockit::help_sleep,
    .boredom = &lockit::help_skate,
};

std::string_view skin_for(NeedKind want, Random& random) {
  switch (want) {
    case NeedKind::hunger: return "eat";
    case NeedKind::toilet: return "toilet";
    case NeedKind::dirt: return "bath";
    case NeedKind::tiredness: return "sleep";
    case NeedKind::boredom: break;
  }
  return random.choose<std::string_view>({"gamepad", "pool", "skate", "trampoline"});
}

}  // namespace

void NeedBubleVis::show(NeedKind want) {
  // Without this, a repeated call for the same want would start need_appears over again and the
  // bubble would never settle.
  if (show_bol && spr_buble == want) return;
  show_bol = true;
  spr_buble = want;
  // The change goes one way only. A sign already on show stays until the want changes or the
  // bubble has been hidden, because the check above returns first.
  if (is_tutor_compl(game())) type = Type::buble;

  const bool is_sign = type == Type::tabl;
  set_sprite(is_sign ? loadSprite(game(), "character_green/buble/needs_bubble_2.json", "spr_need_buble_tabl")
                     : loadSprite(game(), "character_green/buble/needs_bubble.json", "spr_need_buble"));
  skeleton_set("need_appears");
  puppet.set_skin(skin_for(want, random()));
  if (is_sign) write_on_sign(game().lk.*sign_texts[want]);
}

void NeedBubleVis::write_on_sign(std::string_view text) {
  const SpritePtr words = _text_to_sprite(game(), text, text_size, centred_bold, text_wrap_width);
  puppet.set_attachment("text", words, text_angle);
  puppet.set_slot_color("text", colors::black);
}

void NeedBubleVis::hide() {
  // The exchange lets only the first call after a show start the ending; later ones find false and
  // leave the animation alone.
  if (std::exchange(show_bol, false)) skeleton_set("need_babling_end");
}

Rect NeedBubleVis::area() const {
  return type == Type::tabl ? sign_area : icon_area;
}

void NeedBubleVis::on_animation_end() {
  if (puppet.is_playing("need_appears")) {
    skeleton_set("need_babling_start");
  } else if (puppet.is_playing("need_babling_start")) {
    skeleton_set("need_babling_idle");
  } else if (puppet.is_playing("need_babling_end")) {
    skeleton_set("need_hide");
  } else if (puppet.is_playing("need_hide")) {
    // Reached only if no show came in between, as that would have replaced the ending with
    // need_appears.
    set_sprite(nullptr);
  }
}

}  // namespace moss
