#pragma once

#include "core/dialogs/layout.hpp"
#include "core/touch/drag.hpp"

namespace moss {

/// A text or a picture that is placed by a layout key. In the developers' layout mode (Tab) it can be
/// dragged; Home saves its position.
class DlgItem : public Drag {
 public:
  std::string ind;  ///< Its layout key.

  void cancel_tap() override { md = false; }

 protected:
  explicit DlgItem(LayoutTable table) : table_(table) {}

  void on_step() override;
  void on_key_press(Key key) override;
  void on_draw_end(Renderer& renderer) override;

  bool dev_mode = false;

 private:
  double room_centre() const { return world().room_size().x / 2; }

  LayoutTable table_;
};

/// Its sprite is the text, and also its touch area.
class DlgText final : public DlgItem {
 public:
  DlgText() : DlgItem(LayoutTable::texts) {}

  Color& col = look.blend;
  Callback scr;  ///< Runs when the text is pressed and let go, wherever.

  void on_global_release() override;
};

/// Lets presses through to what lies behind it.
class DlgPic : public DlgItem {
 public:
  DlgPic() : DlgItem(LayoutTable::pictures) { mt_enable = false; }

 protected:
  void on_step() override;
};

}  // namespace moss
