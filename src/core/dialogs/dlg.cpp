/*
 * Runs a modal window from creation to closing. ins_dlg creates it in front and builds it at once,
 * or fades to the dialog room and leaves the opening to that room. The window owns its elements
 * through handles: it moves them with the camera and destroys them when it closes. Only the
 * frontmost dialog reacts to close requests and swipes; a smaller depth is nearer to the player.
 * Alarms put off the banner and swipe decisions by a few steps.
 */
#include "core/dialogs/dlg.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/dialogs/banner_controller.hpp"
#include "core/rooms/room_change.hpp"
#include "core/sound/fsnd.hpp"

namespace moss {

void Dlg::on_create() {
  set_sprite(loadSprite(game(), "ui/base.png", "spr_base_dlg"));
  btn_close_pos = {bbox().right - 22, bbox().top + 60};
  track_back_key = true;
  mt_global = true;
  // Builds a dialog that was created without ins_dlg. After ins_dlg the content is already there,
  // and the inited flag makes this second call do nothing.
  build_.set(1);
}

void Dlg::build_content() {
  if (std::exchange(inited, true)) return;

  const Callback close(*this, &Dlg::request_close);
  // One deeper than the dialog, so it lies just behind it; the close button goes 10 in front.
  scr = my_obj_push(instance_create<ScreenLocker>(game(), position(), depth + 1));
  scr->on_tap = close;

  // Has to run before the lines below, since it may change the button's position, spawn_btn_close
  // and the banner fields.
  if (game().get_dialog) game().get_dialog(*this);
  place_banner_.set(2);

  if (spawn_btn_close) {
    ist = my_obj_push(instance_create<BtnClose>(game(), btn_close_pos, depth - 10));
    ist->on_close = close;
  }
  // Measured last, when all the content has been added.
  scroll.measure(view().view_y_2);
}

bool Dlg::owns(const Instance& element) const {
  return std::ranges::find(my_objects, &element, &Handle<Instance>::get) != my_objects.end();
}

bool Dlg::is_frontmost() const {
  // Needs at least one Dlg in the world, as the result is not checked for null. Dialogs at equal
  // depth all count as frontmost.
  return world().frontmost<Dlg>()->depth >= depth;
}

void Dlg::request_close() {
  if (is_alive() && is_frontmost()) destroy();
}

void Dlg::on_destroy() {
  for (const Handle<Instance>& element : my_objects) element.destroy();
  world().for_all<BannerController>(&BannerController::on_dialog_closed);
  // The dialogs that remain apply their own banner choice again, which this one may have
  // overridden.
  for (Dlg& other : world().all<Dlg>()) other.place_banner_.set(1);
  on_close();

  if (world().room() == rm_dlg && !world().exists<Dlg>()) {
    // A dialog room entered from itself would otherwise never be left.
    const RoomId back = globals().room_pre;
    fade_to_room(game(), back && back != rm_dlg ? back : rm_menu);
  }
}

void Dlg::place_banner() {
  auto* banner = world().first<BannerController>();
  // The parental gate leaves the banner as it finds it.
  if (!banner || name == "captha") return;
  if (!banner_enable) {
    banner->hide_banner_for_dialog();
  } else if (!banner->place_banner_for_dialog()) {
    // Tries again every two steps until the banner can be placed.
    place_banner_.set(2);
  }
}

void Dlg::on_global_press() {
  if (!scroll.swipe_enable || !is_frontmost()) return;
  md_y = mt_mouse_y;
  scroll.touch_at(mt_mouse_y);
  // Gives the finger three steps to move. Down at 300 and then at 312 is a distance of 12, over
  // the limit of 10, and becomes a swipe; at 308 it stays a tap.
  decide_swipe_.set(3);
}

void Dlg::decide_swipe() {
  if (std::abs(mt_mouse_y - md_y) > 10 && !dev_mode) scroll.swipe = true;
}

void Dlg::on_global_release() {
  scroll.swipe = false;
  // Without this, a quick tap could still turn into a swipe after the finger has left.
  decide_swipe_.cancel();
}

void Dlg::on_key_press(Key key) {
  if (!game().is_desktop()) return;
  if (key == Key::tab) {
    dev_mode = !dev_mode;
    // Keeps the dialog from closing itself during layout work.
    auto_close_.cancel();
  } else if (key == Key::digit_0 && dev_mode) {
    scroll.make_here_home();
    game().platform.device.show_message("Свайп на нуль");
  }
}

void Dlg::on_end_step() {
  follow_camera();
  if (game().is_desktop()) scroll.turn_wheel(game().platform.input.wheel(), dev_mode);
  scroll.update(mt_mouse_y, dev_mode);
}

void Dlg::follow_camera() {
  const Vec2 shift = world().camera().centre() - position();
  if (shift == Vec2{0, 0}) return;
  // The same shift goes to the dialog and its elements, so their offsets from each other stay as
  // they were laid out.
  move_to(position() + shift);
  for (const Handle<Instance>& element : my_objects) {
    // An element may have been destroyed before its dialog, which leaves an empty handle.
    if (element) element->move_to(element->position() + shift);
  }
}

Dlg* ins_dlg(Game& game, std::string_view name, DialogPlace place) {
  stop_streamed_sounds(game);
  if (place == DialogPlace::own_room && game.world.room() != rm_dlg) {
    // The name is left in the globals for the dialog room, because no dialog exists yet; callers
    // must expect null.
    game.globals.rm_dlg_name = name;
    fade_to_room(game, rm_dlg);
    return nullptr;
  }

  dlog(game, "ins_dlg " + std::string(name));
  auto& dialog = instance_create<Dlg>(game, game.world.camera().centre(), depth_in_front(game, 2));
  // Set before the build, so that get_dialog can tell which content to make.
  dialog.name = name;
  dialog.build_content();
  return &dialog;
}

void close_dlg(Game& game) {
  game.world.for_all<Dlg>(&Dlg::request_close);
}

bool is_dialog_open(const Game& game, std::string_view name) {
  return game.world.find<Dlg>([&](const Dlg& dialog) { return dialog.name == name; }) != nullptr;
}

Dlg* dialog_owning(const Instance& element) {
  return element.world().find<Dlg>([&](const Dlg& dialog) { return dialog.owns(element); });
}

}  // namespace moss
