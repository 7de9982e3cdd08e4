#pragma once

#include "pet_home/needs/needs.hpp"
#include "platform/clock.hpp"

namespace moss {

class Game;

/// The game has one pet.
inline constexpr int id_char = 0;

/// What the pet's state file holds.
struct CharState {
  Timestamp stamp = 0;  ///< When it was saved.
  CharStatus status = CharStatus::idle;
  Needs needs;

  friend bool operator==(const CharState&, const CharState&) = default;
};

/// None when the file is missing, or unusable: then it has been kept as NAME.damaged.
std::optional<CharState> find_char_state(Game& game, int pet = id_char);
/// As find_char_state, but writes a new record when there is none.
CharState load_char_state(Game& game, int pet = id_char);
/// Writes the record as it is, without stamping it.
void save_char_state(Game& game, const CharState& state, int pet = id_char);

/// The status and needs of the pet that a room shows, together with the record of their last save.
class PetState {
 public:
  CharStatus status = CharStatus::idle;
  Needs needs;

  void char_map_data_load(Game& game, int pet = id_char);
  /// Stamps and writes the record. Cheap enough for every step, since an unchanged record is not written.
  void char_map_data_save(Game& game, int pet = id_char);
  /// Lets the time since the last save pass, at the rates of the status saved then, and saves. The needs
  /// stand still until the tutorial is complete.
  void char_map_data_update(Game& game, int pet = id_char);

 private:
  /// The time to stamp. While the clock shows a time up to a day earlier, having been set back, the stamp
  /// moves on by the time that really passes, so that what the clock gives back is not lived again once it is
  /// put right. A clock further behind has been put right after running ahead, and is believed.
  Timestamp stamp_for_now(const Clock& clock);
  void save_stamped(Game& game, Timestamp stamp, int pet);

  CharState saved_;
  double stamped_at_ms_ = 0;  ///< The running time that the stamp stands for.
};

}  // namespace moss
