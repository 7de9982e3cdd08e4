#pragma once

namespace moss {

class Dlg;

/// The dialog that fills rm_rc.
void build_settings_dialog(Dlg& dialog);

}  // namespace moss
