#pragma once

#include <optional>

#include "core/touch/mt_obj.hpp"
#include "runtime/math/path.hpp"

namespace moss {

/// The hint hand. It shows a tap, or a drag to a point, in front of everything and then fades away. Its
/// creator sets the fields before the next step.
class Hnd final : public GameObject {
 public:
  enum class Type { click, drug /* a drag */ };

  Type type = Type::click;
  std::optional<Vec2> end_point;
  std::optional<Vec2> two_point;  ///< A point through which the drag bends.
  std::optional<Path> path;       ///< Built from those two unless given.

  Handle<MtObj> drug_obj;         ///< Is carried along, and dropped at the end.
  bool change_drug_depth = true;  ///< It is carried just behind the hand.
  bool border_x_cam = false;      ///< The hand is drawn inside the view, pointing to where it really is.
  Vec2 reach{0, 0};               ///< From its position to where the fingertip is drawn.

  Callback click_ev;       ///< At the bottom of a click.
  Callback start_path_ev;  ///< When `drug_obj` starts to follow.
  Callback callback_ev;    ///< When the hand has risen again.

  /// Removes the hand without its callbacks, unless it has arrived.
  void cancel();

 private:
  enum class Phase { pressing, pressed, travelling, releasing, vanishing };

  void on_create() override;
  void on_step() override;
  void on_draw(Renderer& renderer) override;

  void advance();
  void press();
  void release();
  void enter(Phase phase, int after_steps);
  void begin_travel();
  void end_travel();

  Phase phase_ = Phase::pressing;
  double travelled_ = 0;      ///< The fraction of the path behind it.
  bool carrying_ = false;     ///< `drug_obj` follows it.
  bool has_set_off_ = false;  ///< A frame has been drawn since its travel path was made.
  Vec2 carried_offset_{0, 0};
  Alarm advance_{*this, [this] { advance(); }};
};

/// A hand that drags from one point to another.
Hnd& show_drag_hint(Game& game, Vec2 from, Vec2 to);
void cancel_hint_hands(Game& game);

}  // namespace moss
