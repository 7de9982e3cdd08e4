/*
 * Builds the notice about the missing network, and on closing makes each Reward leave if the
 * reward room is the current one.
 */
#include "shell/dialogs/no_inet.hpp"

#include "core/text/text_sprite.hpp"
#include "services/ads/reward.hpp"
#include "shell/dialogs/elements.hpp"

namespace moss {

void build_no_inet(Dlg& dialog) {
  Game& game = dialog.game();
  dialog.set_sprite(loadSprite(game, "ui/base.png", "spr_nonet_base"));
  lower_close_cross(dialog);
  ins_text(dialog, "nonet_text", -1, _text_to_sprite(game, game.lk.no_internet, 38, centred_bold, 550),
           notice_color);
  ins_pic(dialog, "1", -3, loadSprite(game, "ui/pic_1.png", "no_inet"));
  // In any other room, closing has no further effect.
  dialog.on_close = [&world = game.world] {
    if (world.room() == rm_reward) world.for_all<Reward>(&Reward::leave);
  };
}

}  // namespace moss
