/*
 * Builds the hatching scene from one control object, which draws the background and creates the
 * touch mask, the sign, the light and the egg. A press goes through the mask, which reports it
 * and, inside the egg's area, strikes the egg. The egg itself decides whether the strike counts
 * and when the room ends.
 */
#include "pet_home/hatching/hatching_room.hpp"

#include "core/analytics/send_event.hpp"
#include "core/touch/mt_obj.hpp"
#include "core/touch/mt_pool.hpp"
#include "pet_home/hatching/bubble_help.hpp"
#include "pet_home/hatching/egg.hpp"

namespace moss {
namespace {

constexpr Rect egg_area{340, 88, 674, 450};
constexpr Vec2 sign_place{512, 150};

void send_egg_event(Game& game, std::string_view what) {
  send_topic_event(game, "session_start", "egg", what);
}

/// The glow behind the egg.
class HatchingLight final : public GameObject {
  void on_create() override {
    set_sprite(loadSprite(game(), "character_green/egg_hatching/background.json", "spr_hatching_bg_light"));
    skeleton_set("start");
  }

  void on_animation_end() override {
    // Only the opening animation leads on to the idle one; when the idle one ends, nothing is set
    // again.
    if (puppet.is_playing("start")) skeleton_set("idle");
  }
};

/// Takes every press in the room, and passes those on the egg on to it.
class HatchingMask final : public MtObj {
  void on_create() override { mask = whole_view_mask(view()); }

  void on_press() override {
    if (!egg_area.contains(touch_point(game()))) return send_egg_event(game(), "tap_not_egg");

    for (Egg& egg : world().all<Egg>()) {
      // A press during a crack gets no number and is reported as "tap_egg" alone. A second strike
      // that counts sends "strike_egg_2" and then "tap_egg".
      if (const auto strike = egg.strike()) send_egg_event(game(), "strike_egg_" + std::to_string(*strike));
    }
    send_egg_event(game(), "tap_egg");
  }
};

/// Shows the background and sets the scene.
class HatchingControl final : public GameObject {
  void on_create() override {
    set_sprite(loadSprite(game(), "character_green/egg_hatching/hatching_bg.png", "spr_hatching_bg"));
    instance_create<HatchingMask>(game(), view().top_left(), -100);
    instance_create<BubbleHelp>(game(), sign_place);
    instance_create<HatchingLight>(game(), screen_centre, 1);
    instance_create<Egg>(game(), screen_centre);
    send_egg_event(game(), "enter");
  }

  void on_key_press(Key key) override {
    // Skips the strikes but ends through the same function as the last crack, so the birth is
    // recorded here too.
    if (key == Key::space && game().is_desktop()) finish_hatching(game());
  }
};

}  // namespace

void build_hatching(Game& game) {
  game.globals.anal_egg_bulo = true;
  instance_create<HatchingControl>(game, screen_centre, 2);
}

}  // namespace moss
