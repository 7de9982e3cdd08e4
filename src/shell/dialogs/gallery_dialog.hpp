#pragma once

namespace moss {

class Dlg;

/// "paint_galery": every colouring picture as a tile, in a list that scrolls.
void build_gallery_dialog(Dlg& dialog);

}  // namespace moss
