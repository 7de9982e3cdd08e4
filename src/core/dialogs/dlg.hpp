#pragma once

#include <string>
#include <vector>

#include "core/buttons/btn_close.hpp"
#include "core/dialogs/dlg_scroll.hpp"
#include "core/dialogs/screen_locker.hpp"

namespace moss {

/// A modal window. It stays at the centre of the view with the elements that it owns, and takes them with it
/// when it closes. Game::get_dialog builds its content, and may change any of the public fields on the way.
class Dlg final : public MtObj {
 public:
  std::string name;
  Handle<ScreenLocker> scr;
  Handle<BtnClose> ist;
  bool spawn_btn_close = true;
  Vec2 btn_close_pos{0, 0};

  bool banner_enable = false;
  BannerAlign banner_halign = BannerAlign::centre;
  BannerAlign banner_valign = BannerAlign::top;

  DlgScroll scroll;
  /// Runs when the dialog closes, after its elements have gone; not when the room ends under it.
  Callback on_close;

  /// Makes an instance one of the dialog's elements.
  template <class T>
  T& my_obj_push(T& element) {
    my_objects.emplace_back(element);
    return element;
  }
  /// Makes an element scroll with a swipe.
  template <class T>
  T& swipe_obj_push(T& element) {
    scroll.add(element);
    return element;
  }
  bool owns(const Instance& element) const;

  void build_content();
  void set_auto_close_time(int steps) { auto_close_.set(steps); }
  /// Closes it unless another dialog lies in front.
  void request_close();

  void on_back_key() override { request_close(); }
  void on_global_press() override;
  void on_global_release() override;
  void describe(ValueMap& fields) const override { fields["name"] = name; }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_room_start() override { place_banner_.set(1); }
  void on_key_press(Key key) override;
  void on_end_step() override;

  bool is_frontmost() const;
  void follow_camera();
  void decide_swipe();
  void place_banner();

  std::vector<Handle<Instance>> my_objects;
  bool inited = false;
  bool dev_mode = false;  ///< The developers' layout mode.
  double md_y = 0;        ///< Where the touch went down that may become a swipe.

  Alarm auto_close_{*this, [this] { request_close(); }};
  Alarm build_{*this, [this] { build_content(); }};
  Alarm decide_swipe_{*this, [this] { decide_swipe(); }};
  Alarm place_banner_{*this, [this] { place_banner(); }};
};

enum class DialogPlace { over_this_room, own_room };

/// Opens a dialog by name, in front of everything. Null when it opens in a room of its own, rm_dlg, which
/// returns to this one when its last dialog closes.
Dlg* ins_dlg(Game& game, std::string_view name, DialogPlace place = DialogPlace::over_this_room);

/// Asks every dialog to close; the frontmost does.
void close_dlg(Game& game);

bool is_dialog_open(const Game& game, std::string_view name);
/// Null for an instance that belongs to no dialog.
Dlg* dialog_owning(const Instance& element);

}  // namespace moss
