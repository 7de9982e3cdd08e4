#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// One screen back: from the languages to the settings, and from anywhere else to the main menu.
class BtnBack final : public Btn {
  void on_create() override;
  void on_action() override;
};

}  // namespace moss
