#pragma once

#include "core/game_object.hpp"

namespace moss {

/// The curtain of an ad break. It covers the screen, holds the game still while an ad plays, and opens again
/// in the next room. Unless it belongs to a rewarded video, it leads home to the main menu.
class WinEnd final : public GameObject {
 public:
  static constexpr double curtain_depth = -99999;

  bool reward = false;  ///< It starts a rewarded video once it has closed, and waits to be uncovered.

  /// Does nothing while it is opening already.
  void uncover();

 private:
  enum class Phase { covering, covered, uncovering };

  void on_create() override;
  void on_destroy() override;
  void on_post_draw(Renderer& renderer) override;
  void on_animation_end() override;
  void on_draw(Renderer& /*renderer*/) override {}
  void on_draw_gui(Renderer& renderer) override;

  void enter(Phase phase, std::string_view animation);
  void show_ad();
  void go_on();
  void set_touch(bool enabled);

  Phase phase_ = Phase::covering;
  Alarm give_up_waiting_{*this, [this] { go_on(); }};
  /// Stands in for the animation's end when there is no animation.
  Alarm end_phase_{*this, [this] { on_animation_end(); }};
};

/// What the house's home button does: an ad break, and then the main menu. Nothing while a curtain is up or
/// the room is being left.
void go_home_through_ad_break(Game& game);

}  // namespace moss
