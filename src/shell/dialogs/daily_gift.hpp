#pragma once

namespace moss {

class Dlg;

/// The two steps in which the daily gift is shown, after it has been stored. The first opens the second.
void build_daily_gift_coins(Dlg& dialog);
void build_daily_gift_food(Dlg& dialog);

}  // namespace moss
