#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// A tile of the gallery: a picture as the player has painted it so far. A tap opens it.
class ColoringGaleryBtn final : public Btn {
 public:
  std::string name = "dogs";

  /// Loads the picture that `name` names.
  void init();

  void on_press() override;
  void on_action() override;
  void describe(ValueMap& fields) const override { fields["name"] = name; }

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;

  SpritePtr spr_border;
  SpritePtr spr_painted;  ///< None while nothing is painted.
};

/// Returns from the gallery to the picture that was open.
class ColoringGaleryBack final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
};

}  // namespace moss
