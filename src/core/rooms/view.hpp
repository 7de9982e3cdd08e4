#pragma once

#include <optional>

#include "runtime/math/geometry.hpp"

namespace moss {

class Game;
class GameObject;

/// Everything is laid out on this area, which every screen shows whole and centred.
inline constexpr double ref_width = 1024;
inline constexpr double ref_height = 575;
/// A wide or a tall screen shows more around it, up to these.
inline constexpr double max_width = 1440;
inline constexpr double max_height = 800;

/// Where full-screen pictures stand.
inline constexpr Vec2 screen_centre{512, 288};

/// The part of the room that the screen shows, in room units.
struct ViewFields {
  double game_width = ref_width;
  double game_height = ref_height;
  double view_x = 0;
  double view_y = 0;
  double view_x_2 = ref_width;
  double view_y_2 = ref_height;
  double display_w = ref_width;  ///< The port, in pixels.
  double display_h = ref_height;

  Vec2 size() const { return {game_width, game_height}; }
  Vec2 top_left() const { return {view_x, view_y}; }
  Rect rect() const { return {view_x, view_y, view_x_2, view_y_2}; }

  void move_to(Vec2 corner) {
    view_x = corner.x;
    view_y = corner.y;
    view_x_2 = view_x + game_width;
    view_y_2 = view_y + game_height;
  }

  /// The centres of round buttons in the corners.
  static constexpr double button_inset = 58;
  Vec2 top_left_button() const { return {view_x + button_inset, view_y + button_inset}; }
  Vec2 top_right_button() const { return {view_x_2 - button_inset, view_y + button_inset}; }
  Vec2 bottom_left_button() const { return {view_x + button_inset, view_y_2 - button_inset}; }
};

/// The view for a window, taken as landscape. None for a window without area.
std::optional<ViewFields> fit_view(Size window);

/// Fits the view, both cameras and the GUI layer to the window. Every room does this first.
void setup_view(Game& game);

/// Moves an object that was placed for the reference area outward by as much as the view is larger.
void align_ui(GameObject& object);

}  // namespace moss
