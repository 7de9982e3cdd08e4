#pragma once

#include <span>
#include <string_view>

namespace moss {

class Dlg;

struct DialogContent {
  std::string_view name;
  void (*build)(Dlg&);
};

std::span<const DialogContent> dialog_registry();

/// Builds a dialog's content by its name. An unknown name leaves a plain panel.
void get_dialog(Dlg& dialog);

}  // namespace moss
