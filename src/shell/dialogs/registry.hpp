#pragma once

namespace moss {

class Dlg;

/// Builds a dialog's content by its name. An unknown name leaves a plain panel.
void get_dialog(Dlg& dialog);

}  // namespace moss
