#pragma once

#include <cstdint>
#include <utility>

#include "platform/gl_context.hpp"
#include "platform/input.hpp"
#include "platform/window/input_translator.hpp"

namespace moss {

/// An SDL window drawn on with OpenGL ES 3, and what the player does in it.
class SdlScreen {
 public:
  /// `flags` are SDL's window flags.
  SdlScreen(Size size, std::uint32_t flags, Input& input);

  /// Passes on what the player has done since the last call. False once the player has closed the window.
  bool poll();
  /// True once after the window has lost what it showed.
  bool take_lost_picture() { return std::exchange(has_lost_picture_, false); }
  /// Shows what has been drawn.
  void present();
  /// Gives the window a new size in the window system's points, with its pixels at the display's density. For
  /// a window whose size only the program sets.
  void resize(Size points);
  /// The window is shown turned clockwise by so many quarters, and touches are to land where it shows them.
  void set_quarter_turns(int turns) { translator_.set_quarter_turns(turns); }

  /// In pixels.
  Size pixels() const { return pixels_; }
  /// Pixels to one point of the window system.
  double display_scale() const { return display_scale_; }

 private:
  void measure();

  GlWindow window_;
  InputTranslator translator_;
  Size pixels_{1, 1};
  double display_scale_ = 1;
  bool has_lost_picture_ = false;
};

}  // namespace moss
