#pragma once

#include <string>

namespace moss {

class Game;

/// The user-data key that names the picture of a wall frame. Frames count from 1.
inline std::string frame_key(int frame) {
  return "house_pic_name_" + std::to_string(frame);
}

/// Whether a frame shows the picture's painting, and not a bare canvas.
bool is_picture_finished(Game& game, std::string_view picture);

/// When the player came to paint through a wall frame, that frame takes the current picture.
void hang_in_tapped_frame(Game& game);

/// When the player came from the mini-game selection, a picture that has been far enough along and hangs
/// nowhere goes into the first frame that is bare.
void hang_in_free_frame(Game& game, std::string_view picture);

}  // namespace moss
