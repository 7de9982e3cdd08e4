#include "shell/dialogs/registry.hpp"

#include "core/dialogs/dlg.hpp"

namespace moss {
namespace {

struct DialogContent {
  std::string_view name;
  void (*build)(Dlg&);
};

constexpr DialogContent registry[]{
    // Menus and questions.
    {"coming_soon_race",
     [](Dlg& dialog) {
       dialog.set_sprite(loadSprite(dialog.game(), "race/coming_soon.png", "spr_race_coming"));
     }},

    // The shop and the daily gift.

    // The race.

    // Colouring.
};

}  // namespace

void get_dialog(Dlg& dialog) {
  const auto* content = std::ranges::find(registry, dialog.name, &DialogContent::name);
  if (content != std::end(registry)) content->build(dialog);
}

}  // namespace moss
