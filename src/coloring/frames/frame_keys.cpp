/*
 * Decides which picture hangs in which wall frame, keeping the names in user data under the frame
 * keys. One path fills the frame that was tapped, the other looks for a bare one.
 */
#include "coloring/frames/frame_keys.hpp"

#include "coloring/files/painting_files.hpp"
#include "coloring/progress/progress_rules.hpp"
#include "core/game.hpp"

namespace moss {
namespace {

constexpr int most_frames = 10;
constexpr int no_frame = -1;

bool was_ever_finished(Game& game, std::string_view picture) {
  return is_past_finish(ud_get(game, best_progress_key(picture), 0));
}

}  // namespace

bool is_picture_finished(Game& game, std::string_view picture) {
  return has_export(game, picture) && was_ever_finished(game, picture);
}

void hang_in_tapped_frame(Game& game) {
  if (game.globals.rm_paint_back != rm_house) return;
  ud_set(game, frame_key(game.globals.last_pic_house_tap), game.globals.cur_coloring);
}

void hang_in_free_frame(Game& game, std::string_view picture) {
  if (game.globals.last_pic_house_tap != no_frame || !was_ever_finished(game, picture)) return;

  std::optional<int> free_frame;
  for (int frame = 1; frame <= most_frames && ud_get_bol(game, frame_key(frame)); ++frame) {
    const std::string hanging = ud_get(game, frame_key(frame), "");
    if (hanging == picture) return;
    // The search goes on past a bare frame, since a later one may already hold the picture: with
    // frame 1 bare and the picture in frame 2, nothing is written.
    if (!free_frame && !is_picture_finished(game, hanging)) free_frame = frame;
  }
  if (free_frame) ud_set(game, frame_key(*free_frame), picture);
}

}  // namespace moss
