/*
 * Reports leaving the settings or the language screen, each with its own event, and then fades one
 * screen back; in other rooms it fades to the menu without a report.
 */
#include "shell/settings/btn_back.hpp"

#include "core/analytics/send_event.hpp"
#include "core/rooms/room_change.hpp"

namespace moss {

void BtnBack::on_create() {
  set_round_face(loadSprite(game(), "ui/icons/cross_big.png", "spr_cross_big"));
  track_back_key = true;
}

void BtnBack::on_action() {
  const RoomId here = world().room();
  if (here == rm_rc) send_topic_event(game(), "settings", "exit");
  if (here == rm_language)
    send_topic_event(game(), "settings", "exit_language_change", "language_change_back");
  fade_to_room(game(), here == rm_language ? rm_rc : rm_menu);
}

}  // namespace moss
