#pragma once

#include "platform/device.hpp"
#include "platform/gl_context.hpp"
#include "platform/input.hpp"
#include "platform/window/input_translator.hpp"
#include "platform/window/message_box.hpp"

namespace moss {

/// The computer that the game runs on, with a resizable window for a screen.
class WindowDevice final : public Device {
 public:
  WindowDevice(Size size, bool fullscreen, Input& input);

  /// Passes on what the player has done since the last call.
  void poll();
  /// Shows what has been drawn.
  void present();
  bool has_quit() const { return has_quit_; }

  Size window_size() const override { return pixels_; }
  double display_scale() const override { return display_scale_; }
  std::string language() const override;
  bool is_online() const override;

  void keep_awake() override;
  void open_url(std::string_view address) override;
  void show_message(std::string_view text) override { message_box_.show(text); }
  void quit() override { has_quit_ = true; }

 private:
  void measure();

  GlWindow window_;
  InputTranslator translator_;
  MessageBox message_box_;
  Size pixels_{1, 1};
  double display_scale_ = 1;
  bool has_quit_ = false;
};

}  // namespace moss
