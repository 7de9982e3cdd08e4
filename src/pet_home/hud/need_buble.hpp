#pragma once

#include <optional>

#include "pet_home/house/furniture.hpp"
#include "pet_home/hud/need_buble_vis.hpp"
#include "pet_home/pet/green_character.hpp"

namespace moss {

/// Carries the bubble over the pet's head, and answers a tap on it by showing where the want is met.
class NeedBuble final : public MtObj {
 public:
  explicit NeedBuble(GreenCharacter& pet) : pet_(pet) {}

  /// Shows the want while the pet is on the floor, and hides the bubble otherwise.
  void draw_bubble();
  /// Points an arrow at the furniture that meets the want, and pans to it when it is out of view.
  void help();

  void on_press() override { help(); }

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;

  std::optional<Furniture> furniture_for_want() const;
  void pan(double target);

  Handle<GreenCharacter> pet_;
  Handle<NeedBubleVis> vis_buble;
  CharStatus status = CharStatus::idle;  ///< The pet's, at the last end step.
  std::optional<double> cam_x_need;      ///< Where the view's left edge goes while a pan runs.
};

}  // namespace moss
