#pragma once

namespace moss {

class Dlg;

/// Says that there is no network. Closing it gives up a rewarded video that has not come.
void build_no_inet(Dlg& dialog);

}  // namespace moss
