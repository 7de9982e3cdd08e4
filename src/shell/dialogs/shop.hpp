#pragma once

namespace moss {

class Dlg;

/// Free coins for a rewarded video.
void build_shop(Dlg& dialog);

}  // namespace moss
