#pragma once

#include "core/analytics/log_overlay.hpp"
#include "core/data/tuning_table.hpp"
#include "core/game_object.hpp"

namespace moss {

/// The numbers that designers tune: the code's defaults under a cache under the packaged CSV. It also carries
/// the developers' on-screen logs.
class Sv final : public GameObject {
 public:
  LogOverlay log_anal{"#"};
  LogOverlay log_snd{"♫"};

  /// Null when no layer defines the name.
  const TuningValue* find(std::string_view name) const;

  /// Fetches the spreadsheet's CSV and, when all of it has arrived, applies it on top.
  void download();
  /// Rises each time a CSV has been taken in; the developer tools watch it.
  int updates() const { return updates_; }

 private:
  void on_create() override;
  void on_message(const Message& message) override;
  void on_key_press(Key key) override;
  void on_draw_gui(Renderer& renderer) override;

  void load_cache();
  void take_in(const std::optional<std::string>& csv);

  TuningTable values_ = default_tuning();
  ValueMap map_obj_sv;  ///< Every value that a CSV ever set.
  std::optional<int> download_;
  int updates_ = 0;
};

/// A name containing "start_val" draws a new start value at every read. A name that nothing defines reads as
/// 0 and counts as a missing asset.
double sv_get(Game& game, std::string_view name);

/// Draws a need's start value from its range, and records it in the user data.
double char_new_start_val(Game& game, std::string_view need);

/// Stores the current time, as "[ MM-dd-HH:mm ]", under "sv_upd_data".
void stamp_tuning_update(Game& game);

}  // namespace moss
