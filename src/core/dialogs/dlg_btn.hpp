#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// A button that is placed by a layout key and runs a script. In the developers' layout mode (Tab) it does
/// nothing and can be dragged; Home saves its position.
class DlgBtn : public Btn {
 public:
  std::string ind;  ///< Its layout key.
  Callback use;
  Color& fnt_color = col;  ///< The tint of the label.

  void on_action() final;
  void on_global_release() override;
  void describe(ValueMap& fields) const override { fields["ind"] = ind; }

 protected:
  /// The action, outside the layout mode.
  virtual void on_use() { use(); }

  void on_step() override;
  void on_key_press(Key key) override;
  void on_draw(Renderer& renderer) override;
  /// While it is dragged, red lines to the buttons with which it lines up.
  void draw_guides(Renderer& renderer) const;

  bool dev_mode = false;

 private:
  void drag_into_place();
};

}  // namespace moss
