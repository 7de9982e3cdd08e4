#include "race/flow/sp_finish.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/sound/fsnd.hpp"
#include "race/flow/race_jump_mask.hpp"
#include "race/hud/race_hud.hpp"

namespace moss {

void SpFinish::on_hit() {
  if (is_race_over(world())) return;
  sndPlay(game(), "race_sfx/snd_finish.ogg");
  remove_hud(world());
  world().destroy_all<RaceJumpMask>();
  stop_car_.set(5);
}

void SpFinish::stop_car() {
  world().for_all<RaceCar>(&RaceCar::stop);
  ud_add(game(), "races_count", 1);
  show_result_.set(45);
}

void SpFinish::show_result() const {
  ins_dlg(game(), "race_finish");
}

}  // namespace moss
