#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// Leads to the main menu, through the ad break.
class BtnHome final : public Btn {
 public:
  void on_action() override;
  void on_back_key() override;

 private:
  void on_create() override;
  void on_end_step() override { move_to(view().top_right_button()); }
};

class BtnShopHouse final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
  void on_end_step() override { move_to(view().top_left_button()); }
};

}  // namespace moss
