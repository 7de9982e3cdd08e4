#pragma once

#include "core/touch/mt_obj.hpp"

namespace moss {

/// Lies behind a dialog: it dims the screen and takes every press that misses the dialog.
class ScreenLocker final : public MtObj {
 public:
  Callback on_tap;

  void on_press() override { on_tap(); }

 private:
  void on_create() override {
    move_to(world().camera().top_left());
    mask = whole_view_mask(view());
  }

  void on_draw(Renderer& renderer) override {
    // Stacked dialogs dim the screen once.
    if (world().frontmost<ScreenLocker>() == this) renderer.fill_rect(world().camera(), colors::black, 0.6);
  }
};

}  // namespace moss
