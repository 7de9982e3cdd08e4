#pragma once

#include <optional>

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
  void on_animation_end() override;
  void write_on_sign(std::string_view text);

  std::optional<NeedKind> shown_;  ///< None from the moment that it starts to go.
  bool is_sign_ = true;
};

}  // namespace moss
