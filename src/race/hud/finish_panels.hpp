#pragma once

#include "core/dialogs/dlg_item.hpp"

namespace moss {

/// A white panel of the finish dialog, with a number and an icon.
class FinishPanel : public DlgPic {
 protected:
  struct Face {
    Vec2 icon_offset;
    double icon_scale;
    int number;
    Color color;
  };

  void on_create() override;
  void draw_panel(Renderer& renderer, const Face& face) const;

  SpritePtr icon_;
};

/// Pays for the race's tickets at once, and then lets them fly to the coin panel one by one.
class RaceDlgTicket final : public FinishPanel {
 public:
  static constexpr double proportions = 0.2;  ///< Coins a ticket.

  int cnt = 0;  ///< Tickets still to fly.

 private:
  static constexpr Vec2 tiket_draw_pos{70, 0};

  void on_create() override;
  void on_draw(Renderer& renderer) override;

  void send_tickets();
  void ticket_left();

  double ticket_scale = 1;
  Alarm send_{*this, [this] { send_tickets(); }};
};

/// Counts the coins up as the tickets arrive.
class RaceDlgCoin final : public FinishPanel {
 public:
  double cnt = 0;

  void ticket_arrived();

 private:
  static constexpr Vec2 coin_draw_pos{80, 0};

  void on_create() override;
  void on_draw(Renderer& renderer) override;

  double coin_scale = 1;
};

}  // namespace moss
