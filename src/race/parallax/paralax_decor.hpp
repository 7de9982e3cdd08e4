#pragma once

#include <memory>
#include <vector>

#include "core/game_object.hpp"

namespace moss {

/// The sky, or one of the three pieces of a strip of hills or clouds. A piece that has scrolled out of the
/// world view goes to the right end of its strip.
class ParalaxDecor final : public GameObject {
 public:
  using Group = std::vector<Handle<ParalaxDecor>>;

  double dep = 1;                        ///< The smaller, the faster it moves against the car.
  bool is_bg = false;                    ///< It is the sky, and fills the world view.
  std::shared_ptr<Group> moving_groups;  ///< The pieces of its strip.

 private:
  void on_create() override;
  void on_end_step() override;
  void on_draw(Renderer& renderer) override;

  /// Moves it to the right end of its strip if it lies left of the view.
  void recycle();
  void follow_car();

  int inst_n = 0;  ///< Its number in the room, which staggers the checks.
  Alarm check_{*this, [this] {
                 recycle();
                 check_.set(15 + inst_n);
               }};
};

/// The sky and the five strips, all far behind `depth`.
void build_race_background(Game& game, double depth);

}  // namespace moss
