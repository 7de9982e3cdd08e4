#pragma once

#include "core/buttons/press_dip.hpp"
#include "core/touch/mt_obj.hpp"

namespace moss {

class AgeInputConfirm;
class AgeInputLink;
class AgeInputList;

/// Fills rm_age_input.
void build_age_gate(Game& game);

/// Asks a grown-up for their year of birth. Its field opens the list of years.
class AgeInputWindow final : public MtObj {
 public:
  /// None until the list has accepted one.
  std::optional<int> age;

  /// Ends the gate, or opens the list while no year is chosen.
  void confirm();

 private:
  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void on_draw(Renderer& renderer) override;

  void open_list();

  Handle<AgeInputConfirm> confirm_;
  Handle<AgeInputLink> link_;
  Handle<AgeInputList> list_;
  SpritePtr prompt_;
  SpritePtr selection_;
  double blink_phase_ = 0;
};

/// Acts on the press itself, silently, after a dip.
class AgeInputConfirm final : public MtObj {
 public:
  SpritePtr label;
  Callback on_action;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void on_step() override;
  void on_draw(Renderer& renderer) override;

  PressDip dip_;
};

/// Opens the privacy policy.
class AgeInputLink final : public MtObj {
 public:
  void link_init(std::string_view text);

 private:
  void on_press() override;
};

}  // namespace moss
