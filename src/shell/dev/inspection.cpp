/*
 * Helps to find out what lies at a spot on the screen and how far an instance reaches. Both
 * functions only read the instances they are given.
 */
#include "shell/dev/inspection.hpp"

#include <algorithm>

#include "core/touch/mt_pool.hpp"

namespace moss {

void get_instances_under_mouse(const Game& game) {
  if (!game.is_desktop()) return;
  const Vec2 mouse = touch_point(game);

  std::vector<const Instance*> found;
  for (const Instance& instance : game.world.all()) {
    if (instance.contains(mouse, Instance::Precision::precise)) found.push_back(&instance);
  }
  // Instances equally far from the mouse keep the order in which the world lists them.
  std::ranges::stable_sort(found, {},
                           [&](const Instance* one) { return point_distance(mouse, one->position()); });

  std::string names;
  // The line break goes before each name but the first, so the message has no blank line at its
  // end.
  for (const Instance* instance : found) names += (names.empty() ? "" : "\n") + instance->type_name();
  game.platform.device.show_message(names);
}

void draw_mask(Renderer& renderer, const Instance& instance, Color color) {
  constexpr double alpha = 0.4;
  renderer.fill_rect(instance.bbox(), color, alpha);
}

}  // namespace moss
