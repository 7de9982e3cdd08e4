#pragma once

#include <memory>
#include <vector>

#include "platform/device.hpp"
#include "runtime/world/world.hpp"

namespace moss {

/// The way from the room to the window. View 0 is drawn into the application surface, which is shown in the
/// port: the largest centred part of the window that has the view's shape. The GUI layer lies over the port.
class Screen {
 public:
  Screen(const Device& device, World& world) : device_(device), world_(world) {}

  /// While false, the draw handlers run but nothing reaches the views or the window.
  bool shown = true;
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

  /// Between window pixels and the room as view 0 shows it.
  Vec2 to_room(Vec2 pixel) const;
  Vec2 to_window(Vec2 point) const;

  void draw(Renderer& renderer);

 private:
  void sort_instances();
  void draw_view(Renderer& renderer, int view, Surface& target);
  void draw_window(Renderer& renderer);
  void run(void (Instance::*handler)(Renderer&), Renderer& renderer) const;

  const Device& device_;
  World& world_;
  std::unique_ptr<Surface> application_surface_;
  std::vector<Instance*> back_to_front_;
  int current_view_ = 0;
};

}  // namespace moss
