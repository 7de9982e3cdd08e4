#pragma once

#include "platform/browser/page.hpp"
#include "platform/device.hpp"
#include "platform/input.hpp"
#include "platform/window/sdl_screen.hpp"

namespace moss {

/// The phone, tablet or computer whose browser shows the page, with the page's canvas for a screen.
class BrowserDevice final : public Device {
 public:
  explicit BrowserDevice(Input& input);

  /// Passes on what the player has done since the last call, in the shape that the canvas had for the last
  /// step: the player touched the picture that it showed, also where the page has changed shape since, as
  /// when the release of a touch fills the screen.
  void poll();
  /// Takes the shape that the page now gives the canvas, for the next step.
  void end_step() { fit_canvas(); }
  /// Leaves the canvas's own picture bound when the browser's frame ends. WebKit loses what a canvas that
  /// keeps its pixels has drawn when a frame ends with another target bound.
  void finish_frame() const;
  bool has_quit() const { return has_quit_; }

  Size window_size() const override { return screen_.pixels(); }
  double display_scale() const override { return screen_.display_scale(); }
  std::string language() const override;
  bool is_online() const override;
  bool lets_sound_play() const override;
  bool keeps_window_pixels() const override { return keeps_pixels_; }
  bool take_lost_picture() override { return screen_.take_lost_picture(); }
  int bars_color() const override { return bars_color_; }

  void keep_awake() override;
  void open_url(std::string_view address) override;
  void show_message(std::string_view text) override;
  void quit() override { has_quit_ = true; }
  /// The page has been hidden, or shows again.
  void set_away(bool away) const { tell_away(away); }

 private:
  /// Gives the canvas a pixel of the screen for each of its own, in the shape that its style lays it out in,
  /// and has touches land where the style shows it, turned or not.
  void fit_canvas();

  Input& input_;
  SdlScreen screen_;
  bool keeps_pixels_;
  int bars_color_;
  page::CanvasShape canvas_;
  bool has_quit_ = false;
};

}  // namespace moss
