#pragma once

namespace moss {

class Dlg;
class Game;

/// "Are you sure you want to quit?"
void build_exit_dialog(Dlg& dialog);
/// "Like our game?"
void build_rate_us_dialog(Dlg& dialog);

void yes_exit(Game& game);
void rate(Game& game);
/// Opens a mail to the makers. A player who has written is not asked for a rating again.
void feedback(Game& game);

}  // namespace moss
