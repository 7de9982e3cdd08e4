/*
 * Each step copies the object's position into the game's view fields, then sets the world's camera
 * from the updated fields.
 */
#include "core/rooms/camera_controller.hpp"

#include "core/dialogs/dlg.hpp"

namespace moss {

void CameraController::on_step() {
  game().view.move_to(position());
  world().camera() = view().rect();
}

void CameraController::on_key_press(Key key) {
  if (game().is_desktop() && key == Key::shift) ins_dlg(game(), "daily_gift_coins");
}

}  // namespace moss
