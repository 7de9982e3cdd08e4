#include "race/flow/sp_finish.hpp"

#include "core/dialogs/dlg.hpp"
#include "core/sound/fsnd.hpp"
#include "race/flow/race_jump_mask.hpp"
#include "race/hud/race_hud.hpp"

namespace moss {
namespace {

/// Finished races, which the pet has yet to enjoy.
constexpr std::string_view races_count = "races_count";

}  // namespace

void SpFinish::on_hit() {
  if (is_race_over(world())) return;
  sndPlay(game(), "race_sfx/snd_finish.ogg");
  remove_hud(world());
  world().destroy_all<RaceJumpMask>();
  stop_car_.set(5);
}

void SpFinish::stop_car() {
  world().for_all<RaceCar>(&RaceCar::stop);
  // Saved with the coins that the finish dialog pays, since a write to the disk could hold up the frame.
  game().setting.set_unsaved(races_count, std::max(ud_get(game(), races_count, 0), 0.0) + 1);
  show_result_.set(45);
}

void SpFinish::show_result() const {
  ins_dlg(game(), "race_finish");
}

}  // namespace moss
