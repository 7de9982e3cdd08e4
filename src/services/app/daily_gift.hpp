#pragma once

#include <optional>

#include "core/game_object.hpp"
#include "services/app/web_date.hpp"

namespace moss {

/// The user-data flag of a day whose gift has been given.
std::string gift_key(WebDate date);

/// Coins and a food, once for each day of the web date.
class DailyGift {
 public:
  explicit DailyGift(GameObject& owner) : owner_(owner), test_(owner, [this] { test(); }) {}

  /// Waits here for the next test, which forgets it.
  std::optional<WebDate> daily_date;

  void test_in(int steps) { test_.set(steps); }

 private:
  void test();

  GameObject& owner_;
  Alarm test_;
};

}  // namespace moss
