#pragma once

#include "core/game_object.hpp"
#include "pet_home/needs/needs.hpp"

namespace moss {

/// The bubble over the pet's head: a sign with words during the tutorial, and an icon afterwards.
class NeedBubleVis final : public GameObject {
 public:
  void show(NeedKind want);
  void hide();

  /// What it covers when it is fully there, from its origin.
  Rect area() const;

 private:
  /// The sign, or the bubble with an icon.
  enum class Type { tabl, buble };

  void on_animation_end() override;
  void write_on_sign(std::string_view text);

  Type type = Type::tabl;
  bool show_bol = false;  ///< False from the moment that it starts to go.
  NeedKind spr_buble{};   ///< The want that it showed last.
};

}  // namespace moss
