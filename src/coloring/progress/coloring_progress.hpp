#pragma once

#include "core/dialogs/dlg_item.hpp"

namespace moss {

/// The bar above the picture. Its eased fill, not the painting itself, pays the coins, brings up the done
/// button and sets the picture's record.
class ColoringProgress final : public DlgPic {
 public:
  static constexpr std::string_view layout_key = "paint_game_progress_bar";

  ColoringProgress(SpritePtr base, SpritePtr fill) : base_(std::move(base)), fill_(std::move(fill)) {}

 private:
  void on_create() override;
  void on_room_end() override { offer_to_tapped_frame(); }
  void on_step() override;
  void on_draw(Renderer& renderer) override;

  void offer_to_tapped_frame() const;
  void log_counts() const;
  void reward_fill(double fill_edge) const;

  SpritePtr base_;
  SpritePtr fill_;
  double need_progress = 0;  ///< Where the fill is heading.
  double cur_progress = 0;
};

/// A coin that stands on the bar until the fill reaches it.
class ColoringCoinGiver final : public DlgPic {
 public:
  /// Pays its coin, once.
  void give_coin();

 private:
  void on_create() override;
  void on_draw(Renderer& renderer) override;

  bool gived = false;
};

}  // namespace moss
