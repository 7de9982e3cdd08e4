#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/device.hpp"
#include "runtime/world/world.hpp"

namespace moss {

/// The way from the room to the window. View 0 is drawn into the application surface, which is shown in the
/// port: the largest centred part of the window that has the view's shape. The GUI layer lies over the port.
///
/// Every step draws everything, since draw handlers hold rules of the game too, but only what has changed
/// since the last picture reaches the application surface and the window (see Redraw). A step that changes
/// nothing shows no new picture at all.
class Screen {
 public:
  Screen(Device& device, World& world) : device_(device), world_(world) {}

  /// While false, the draw handlers run but nothing reaches the views or the window.
  bool shown = true;
  /// While false, every picture is drawn whole, straight into the window.
  bool redraws_changes_only = true;
  /// While false, the application surface is left for a post-draw handler to show.
  bool draws_application_surface = true;
  /// The units of the GUI layer.
  Vec2 gui_size{1, 1};

  /// In window pixels.
  Rect port() const;
  /// The last picture of view 0; null before the first.
  const Surface* application_surface() const { return application_surface_.get(); }
  /// The view that is being drawn; 0 outside the drawing.
  int current_view() const { return current_view_; }
  /// The parts of the window that the last step changed, for the host to show; none when it changed nothing.
  std::span<const PixelRect> new_picture() const { return new_picture_; }
  /// Has the next step draw the whole picture, as if nothing had been drawn before.
  void forget_picture() {
    application_redraw_.forget();
    window_redraw_.forget();
  }

  /// Between window pixels and the room as view 0 shows it.
  Vec2 to_room(Vec2 pixel) const;
  Vec2 to_window(Vec2 point) const;

  void draw(Renderer& renderer);

 private:
  void sort_instances();
  /// Without `redraw`, draws it whole.
  void draw_view(Renderer& renderer, int view, Surface& target, Redraw* redraw);
  void draw_window(Renderer& renderer, bool redraws);
  void draw_window_layers(Renderer& renderer, const Rect& pixels);
  void run(void (Instance::*handler)(Renderer&), Renderer& renderer) const;

  Device& device_;
  World& world_;
  std::unique_ptr<Surface> application_surface_;
  /// What the window shows, kept for the next picture where the window itself does not keep it.
  std::unique_ptr<Surface> window_picture_;
  Redraw application_redraw_;
  Redraw window_redraw_;
  std::int64_t drawn_rooms_ = -1;  ///< The rooms entered when the last picture was drawn.
  std::vector<PixelRect> new_picture_;
  std::vector<Instance*> back_to_front_;
  int current_view_ = 0;
};

}  // namespace moss
