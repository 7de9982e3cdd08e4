#pragma once

#include <optional>
#include <string>

#include "core/touch/mt_obj.hpp"
#include "pet_home/needs/char_state.hpp"
#include "shell/dev/tuning_download.hpp"
#include "shell/dev/widget_kit.hpp"

namespace moss {

/// The developers' switches, and their ways of rewriting the player's data, the tuning and the pet's needs.
class DevMenu final : public MtObj {
 public:
  /// What the download button reads.
  std::string download_label() const;

  void on_global_press() override { is_pressed_ = true; }
  void on_global_release() override { is_pressed_ = false; }
  void describe(ValueMap& fields) const override;

 private:
  void on_create() override;
  /// The widgets run this early so that they can keep typed keys from the rest of the game.
  void on_begin_step() override;
  void on_draw(Renderer& renderer) override;

  void offer_switches();
  void offer_logged_switch(const std::string& label, Vec2 at, bool& on, std::string_view log_name);
  void offer_cache_clean();
  void offer_coins();
  void offer_need_sliders();
  void show_coins(int coins);
  /// Stamps and saves the pet's record, so that its next load finds no time passed.
  void upd_time();

  std::optional<WidgetKit> kit_;
  bool is_pressed_ = false;
  bool is_cache_cleaned_ = false;
  std::string coins_;
  TuningDownload download_;
  std::optional<CharState> pet_;  ///< None until the pet has a state file.
};

}  // namespace moss
