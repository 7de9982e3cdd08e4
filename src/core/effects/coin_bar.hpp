#pragma once

#include "core/effects/fly_items.hpp"
#include "core/effects/pop.hpp"
#include "core/touch/mt_obj.hpp"

namespace moss {

/// The picture of a flying coin.
SpritePtr coin_sprite(Game& game);

/// A bar that shows a number of coins and pops as they arrive.
class CoinBar : public MtObj {
 public:
  int coins = 0;  ///< The number shown.

  void add_coin();
  void show_stored_coins() { coins = stored_coins(game()); }

 protected:
  void on_create() override;
  void draw_bar(Renderer& renderer);

 private:
  Pop pop_;
};

/// The shop's counter.
class AllPurchCoinBar final : public CoinBar {
 private:
  void on_draw(Renderer& renderer) override { draw_bar(renderer); }
};

/// The counter that slides in at the top left while earned coins fly to it from where it was created.
class CoinBarGive final : public CoinBar {
 public:
  int coin_to_give = 1;

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(Renderer& /*renderer*/) override {}
  void on_draw_end(Renderer& renderer) override { draw_bar(renderer); }

  void send_coins();
  void leave_soon() { slide_out_.set(45); }

  Vec2 resting_point_{0, 0};
  Vec2 hiding_point_{0, 0};
  FlightRoute route_;
  double camera_left_ = 0;
  Handle<FlyItemsController> my_coin_fly;
  bool des = false;  ///< Sliding out.

  Alarm send_coins_{*this, [this] { send_coins(); }};
  Alarm slide_out_{*this, [this] { des = true; }};
};

/// Whether get_coin_anim adds the coins or only shows coins that were added before.
enum class Payment { give, already_given };

/// Pays coins at once, and shows them flying from a point into a counter.
CoinBarGive& get_coin_anim(Game& game, int amount, Vec2 from, Payment payment = Payment::give);

}  // namespace moss
