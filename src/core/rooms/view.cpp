/*
 * Fits the window to a view centred on the reference area, and passes it on to the cameras and the
 * GUI size. align_ui shifts objects by that view's corner, so setup_view has to run before it.
 */
#include "core/rooms/view.hpp"

#include "core/game_object.hpp"

namespace moss {

std::optional<ViewFields> fit_view(Size window) {
  const double width = std::max(window.x, window.y);
  const double height = std::min(window.x, window.y);
  if (height < 1) return std::nullopt;

  const double ratio = std::clamp(width / height, ref_width / max_height, max_width / ref_height);
  const bool is_wide = ratio > ref_width / ref_height;
  // A 2000 by 1000 window has ratio 2 and counts as wide: the view is 1150 by 575, and its corner
  // lies at x -63.
  ViewFields view{
      .game_width = is_wide ? ratio * ref_height : ref_width,
      .game_height = is_wide ? ref_height : ref_width / ratio,
      .display_w = is_wide ? height * ratio : width,
      .display_h = is_wide ? height : width / ratio,
  };
  view.move_to((Vec2{ref_width, ref_height} - view.size()) / 2.0);
  return view;
}

void setup_view(Game& game) {
  // A window without area keeps the last fit, back at the room's origin.
  game.view = fit_view(game.platform.device.window_size()).value_or(game.view);
  game.view.move_to((Vec2{ref_width, ref_height} - game.view.size()) / 2.0);
  game.screen.gui_size = {game.view.display_w, game.view.display_h};
  for (View& view : game.world.views()) view.camera = game.view.rect();
}

void align_ui(GameObject& object) {
  if (object.world().is_room_persistent()) return;
  const ViewFields& view = object.view();
  const Vec2 centre = view.rect().centre();
  // With view_x at -63, an object right of the centre moves 63 to the right, any other 63 to the
  // left.
  object.x += object.x > centre.x ? -view.view_x : view.view_x;
  object.y += object.y > centre.y ? -view.view_y : view.view_y;
}

}  // namespace moss
