#pragma once

#include "core/game_object.hpp"

namespace moss {

/// Furnishes the house with its decor.
class InteractiveControl final : public GameObject {
  void on_create() override;
};

}  // namespace moss
