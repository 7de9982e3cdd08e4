#pragma once

#include "core/buttons/press_dip.hpp"
#include "core/touch/mt_obj.hpp"

namespace moss {

/// The brown of labels and dialog texts.
inline constexpr Color label_color = Color::rgb(120, 72, 41);

/// The push button. A tap plays the press animation, during which every other button is off, and then runs
/// on_action. With `track_back_key` the back key runs it at once.
class Btn : public MtObj {
 public:
  SpritePtr spr;  ///< A label, drawn over the face in `col`.
  Color col = label_color;
  SpritePtr glif;  ///< An icon, drawn over both.

  bool md = false;              ///< Pressed, and the press may still become a tap.
  bool btn_auto_align = false;  ///< Moves out to the screen's edges at room start.

  virtual void on_action() {}
  /// Does what a tap does, unless the animation already runs.
  void click();
  bool is_animating() const { return dip_.running(); }

  void on_press() override;
  void on_global_release() override;
  void cancel_tap() override { md = false; }
  void on_back_key() override { on_action(); }

 protected:
  /// Takes the round face with an icon on it.
  void set_round_face(SpritePtr icon);

  void on_step() override;
  void on_room_start() override;
  void on_destroy() override;
  void on_draw(Renderer& renderer) override;

  /// Steps after its action in which it ignores presses.
  int debounce_steps = 10;

 private:
  Vec2 gl_press_pos{0, 0};
  int device_mouse_press_ind = 0;
  PressDip dip_;
  bool btn_frozen = false;  ///< From a tap until the step after its action.
  int btn_freez = 0;        ///< Debounce steps left.
};

/// Switches every push button's touch on or off.
void enable_buttons(World& world, bool enabled);

/// A lighter button: it reacts to the press itself, silently, and leaves the other buttons alone.
class BtnText : public MtObj {
 public:
  bool btn_frozen = false;
  bool btn_auto_align = true;

  virtual void on_action() {}
  void on_press() override;

 protected:
  void on_step() override;
  void on_room_start() override;

 private:
  PressDip dip_;
};

}  // namespace moss
