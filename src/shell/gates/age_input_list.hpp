#pragma once

#include "core/touch/mt_obj.hpp"
#include "shell/gates/year_list.hpp"

namespace moss {

/// Scales the age gate's two masks over any screen.
inline constexpr Vec2 age_backdrop_scale{900, 500};

/// Writes the birth year that goes with an age, or dashes for none.
void draw_birth_year(Renderer& renderer, const Game& game, std::optional<int> age, Vec2 at, Color color);

/// The list's Cancel or OK: a label with an unseen tap area.
class AgeInputBtn final : public MtObj {
 public:
  enum class Type { cancel, ok };

  AgeInputBtn(Type kind, Callback action) : type(kind), action_(std::move(action)) {}

  const Type type;

 private:
  void on_create() override;
  void on_press() override { action_(); }
  void on_draw(Renderer& renderer) override;

  Callback action_;
  SpritePtr label_;
  Alarm wake_{*this, [this] { mt_enable = true; }};
};

/// The birth-year list, on a dimmer that takes every press. It is dragged, flung or tapped to a year.
class AgeInputList final : public MtObj {
 public:
  std::function<void(int age)> on_accept;

  /// Without an age it opens on the placeholder.
  void age_list_set_start_year(std::optional<int> age);
  /// The row nearest to the centre line.
  int centred_row() const { return nearest_row(glide_.offset); }
  bool is_at_rest() const { return !hold_ && glide_.speed == 0; }

  void list_cancel() { destroy(); }
  /// Does nothing until a year rests on the centre line.
  void list_accept();

 private:
  /// The finger that holds the list.
  struct Hold {
    int touch;
    Vec2 press_point;
    double prev_y;
    bool scroll = false;  ///< It has moved too far for a tap.
  };

  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void on_global_release() override;
  void on_step() override;
  void on_draw(Renderer& renderer) override;

  void follow(Hold& hold);
  void draw_rows(Renderer& renderer) const;

  YearRows rows_;
  Glide glide_;
  std::optional<Hold> hold_;
  SpritePtr panel_;
  SpritePtr title_;
  Handle<AgeInputBtn> cancel_;
  Handle<AgeInputBtn> ok_;
};

}  // namespace moss
