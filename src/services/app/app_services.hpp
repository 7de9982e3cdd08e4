#pragma once

#include "services/app/daily_gift.hpp"
#include "services/app/update_prompts.hpp"

namespace moss {

/// What goes on around the game for the whole run: the web date and its gift, the remote no-ads flag, the
/// rooms' music, the store's prompts, and `room_pre`.
class AppServices final : public GameObject {
 public:
  void show_no_inet();

 private:
  void on_create() override;
  void on_message(const Message& message) override;
  void on_room_start() override;
  void on_room_end() override;

  void read_web_date(const Message& reply);
  void read_no_ads_flag();
  void on_first_menu_entry();
  void ask_for_rating();

  bool first_start = true;  ///< The main menu has not been entered in this run.
  int request_id = 0;       ///< Of the web date.

  Alarm read_flag_{*this, [this] { read_no_ads_flag(); }};
  Alarm check_update_{*this, [this] { check_for_update(game()); }};
  DailyGift gift_{*this};
};

}  // namespace moss
