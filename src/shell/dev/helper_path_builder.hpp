#pragma once

#include <vector>

#include "core/touch/mt_obj.hpp"

namespace moss {

/// Records one stroke of the mouse, and logs the code that sends a hint hand along it.
class HelperPathBuilder final : public MtObj {
 public:
  void on_global_press() override;
  void on_global_release() override;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Renderer& /*renderer*/) override {}
  void on_draw_end(Renderer& renderer) override;

  std::vector<Vec2> points_;  ///< Empty until the first press.
};

}  // namespace moss
