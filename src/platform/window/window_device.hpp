#pragma once

#include <optional>
#include <span>

#include "platform/device.hpp"
#include "platform/input.hpp"
#include "platform/window/message_box.hpp"
#include "platform/window/sdl_screen.hpp"
#include "platform/window/sub_buffer_copy.hpp"

namespace moss {

/// The computer that the game runs on, with a resizable window for a screen.
class WindowDevice final : public Device {
 public:
  WindowDevice(Size size, bool fullscreen, Input& input);

  /// Passes on what the player has done since the last call.
  void poll();
  /// Shows what has been drawn in these parts of the window; everything where it does not keep its pixels.
  void present(std::span<const PixelRect> parts);
  bool has_quit() const { return has_quit_; }

  Size window_size() const override { return screen_.pixels(); }
  double display_scale() const override { return screen_.display_scale(); }
  std::string language() const override;
  bool is_online() const override;
  bool lets_sound_play() const override { return true; }
  bool keeps_window_pixels() const override { return sub_buffer_copy_.has_value(); }
  bool take_lost_picture() override { return screen_.take_lost_picture(); }

  void keep_awake() override;
  void open_url(std::string_view address) override;
  void show_message(std::string_view text) override { message_box_.show(text); }
  void quit() override { has_quit_ = true; }

 private:
  SdlScreen screen_;
  /// Where the system offers it, the back buffer is never swapped, and what changes is copied from it.
  std::optional<SubBufferCopy> sub_buffer_copy_;
  MessageBox message_box_;
  bool has_quit_ = false;
};

}  // namespace moss
