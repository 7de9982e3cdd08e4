/*
 * Gives a button two modes. Normally it behaves as a Btn and runs its script; in layout mode a
 * press drags it, snaps it to its neighbours and draws guide lines, and the script stays silent.
 * Both modes share the press flag md, which is why release is handled specially.
 */
#include "core/dialogs/dlg_btn.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/dialogs/layout.hpp"

namespace moss {
namespace {

bool lines_up(double a, double b) {
  return std::abs(a - b) < 10;
}

}  // namespace

void DlgBtn::on_action() {
  if (!dev_mode) on_use();
}

void DlgBtn::on_global_release() {
  // Placing a button is no tap, and must not switch the others off.
  if (dev_mode) md = false;
  Btn::on_global_release();
}

void DlgBtn::on_step() {
  // A running animation is finished by the normal step even in layout mode.
  if (!dev_mode || is_animating()) {
    Btn::on_step();
  } else if (md) {
    drag_into_place();
  }
}

void DlgBtn::drag_into_place() {
  move_to(mt_mouse());
  // Holding Shift turns snapping off. Otherwise a button at y 207 jumps to a neighbour's 200,
  // being less than 10 away.
  if (!game().platform.input.held(Key::shift)) {
    for (const DlgBtn& other : world().all<DlgBtn>()) {
      if (lines_up(y, other.y)) y = other.y;
      if (lines_up(x, other.x)) x = other.x;
    }
  }
  const Dlg* dialog = dialog_owning(*this);
  // Stores the position without scrolling: y 150 in a dialog scrolled by 40 gives 190.
  ystart = y + (dialog ? dialog->scroll.position() : 0);
}

void DlgBtn::on_key_press(Key key) {
  if (!game().is_desktop()) return;
  if (key == Key::tab) {
    dev_mode = !dev_mode;
    look.blend = dev_mode ? colors::green : colors::white;
  } else if (key == Key::home) {
    save_layout_position(*this, LayoutTable::buttons, ind);
  }
}

void DlgBtn::on_draw(Renderer& renderer) {
  Btn::on_draw(renderer);
  draw_guides(renderer);
}

void DlgBtn::draw_guides(Renderer& renderer) const {
  if (!dev_mode || !md) return;
  for (const DlgBtn& other : world().all<DlgBtn>()) {
    if (&other != this && (lines_up(x, other.x) || lines_up(y, other.y))) {
      renderer.draw_line(position(), other.position(), 1, colors::red);
    }
  }
}

}  // namespace moss
