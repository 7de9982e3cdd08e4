/*
 * Declares the builders for a paused, lost or finished race.
 */
#pragma once

namespace moss {

class Dlg;

void build_pause_dialog(Dlg& dialog);
void build_race_lose_dialog(Dlg& dialog);
void build_race_finish_dialog(Dlg& dialog);

}  // namespace moss
