#pragma once

#include "platform/device.hpp"
#include "platform/input.hpp"
#include "platform/window/message_box.hpp"
#include "platform/window/sdl_screen.hpp"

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

  Size window_size() const override { return screen_.pixels(); }
  double display_scale() const override { return screen_.display_scale(); }
  std::string language() const override;
  bool is_online() const override;
  bool lets_sound_play() const override { return true; }
  bool take_lost_picture() override { return screen_.take_lost_picture(); }

  void keep_awake() override;
  void open_url(std::string_view address) override;
  void show_message(std::string_view text) override { message_box_.show(text); }
  void quit() override { has_quit_ = true; }

 private:
  SdlScreen screen_;
  MessageBox message_box_;
  bool has_quit_ = false;
};

}  // namespace moss
