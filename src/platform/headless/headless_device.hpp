#pragma once

#include <string>
#include <utility>

#include "platform/device.hpp"
#include "platform/headless/recordings.hpp"

namespace moss {

/// A device that is what it is told to be, and notes what the game asks of it.
struct HeadlessDevice final : Device {
  HeadlessDevice(Size window, std::string language, bool is_connected)
      : size(window), language_code(std::move(language)), online(is_connected) {}

  Size window_size() const override { return size; }
  double display_scale() const override { return scale; }
  std::string language() const override { return language_code; }
  bool is_online() const override { return online; }
  bool lets_sound_play() const override { return true; }
  bool keeps_window_pixels() const override { return keeps_pixels; }
  bool take_lost_picture() override { return std::exchange(has_lost_picture, false); }

  void keep_awake() override { kept_awake = true; }
  void open_url(std::string_view address) override { opened_urls.add(std::string(address)); }
  void show_message(std::string_view text) override { message_boxes.add(std::string(text)); }
  void quit() override { has_quit = true; }
  /// As a phone does when the player turns to another app, and back.
  void set_away(bool away) const { tell_away(away); }

  Size size;
  double scale = 1;
  /// A window without a display is never swapped, so it keeps its pixels; but not through a change of size.
  bool keeps_pixels = true;
  bool has_lost_picture = false;
  std::string language_code;
  bool online;

  bool kept_awake = false;
  Recording<std::string> opened_urls;
  Recording<std::string> message_boxes;
  bool has_quit = false;
};

}  // namespace moss
