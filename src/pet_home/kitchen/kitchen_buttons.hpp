#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

inline constexpr double kitchen_button_depth = -15;

/// An empty plate with a plus on it, which leads to the fridge. It pops in unless it was there from the
/// start.
class KitchenPlus final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_draw(Renderer& renderer) override;
};

/// An arrow beside the plates.
class BtnArrowKitchen : public Btn {
 public:
  /// It is no longer needed, and leaves the screen.
  bool out = false;

 protected:
  double exit_x_ = 0;

 private:
  void on_end_step() override;
};

class BtnArrowLeftKitchen final : public BtnArrowKitchen {
 public:
  void on_action() override;

 private:
  void on_create() override;
};

class BtnArrowRightKitchen final : public BtnArrowKitchen {
 public:
  void on_action() override;

 private:
  void on_create() override;
};

/// Back to the house.
class BtnLeftTopKitchen final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
};

/// To the fridge.
class BtnRightTopKitchen final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
  void on_key_press(Key key) override;
};

/// The look of the arrows in the kitchen and in the fridge.
void set_arrow_face(Btn& button, std::string_view icon);

/// The developers' way from the kitchen and the fridge into their own kitchen.
void open_dev_kitchen_on(Game& game, Key key);

}  // namespace moss
