#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/vec2.hpp"

namespace moss {

/// The system that the game takes itself to be on. `desktop` is the developers' build.
enum class Os { android, ios, desktop };

class Device {
 public:
  virtual ~Device() = default;

  /// In pixels.
  virtual Size window_size() const = 0;
  /// Pixels to one point of the window system. Touches arrive already multiplied by it.
  virtual double display_scale() const = 0;
  /// Two lower-case letters.
  virtual std::string language() const = 0;
  virtual bool is_online() const = 0;
  /// False while the system holds sounds back: a browser does until the player's first touch or key.
  virtual bool lets_sound_play() const = 0;
  /// Whether what is drawn in the window stays there from one picture to the next, so that a new picture need
  /// draw and show only what has changed.
  virtual bool keeps_window_pixels() const { return false; }
  /// True once after the window has lost what it showed, as when it was uncovered: the next picture draws and
  /// shows all of it.
  virtual bool take_lost_picture() { return false; }
  /// The colour of the window around the game's picture, where the window's shape is not the game's:
  /// 0xRRGGBB.
  virtual int bars_color() const { return 0x000000; }

  virtual void keep_awake() = 0;
  virtual void open_url(std::string_view address) = 0;
  /// Does not wait for the player.
  virtual void show_message(std::string_view text) = 0;
  /// Ends the game after this step.
  virtual void quit() = 0;

  /// Told, where the system can say so, when the game goes out of sight (another app, the home button, a
  /// locked screen): true then, and false once it shows again. No step runs in between, and the system may
  /// end the game at any moment meanwhile.
  void on_away(std::function<void(bool away)> listener) { away_listener_ = std::move(listener); }

 protected:
  void tell_away(bool away) const {
    if (away_listener_) away_listener_(away);
  }

 private:
  std::function<void(bool away)> away_listener_;
};

}  // namespace moss
