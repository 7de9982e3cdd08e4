#pragma once

#include "core/buttons/btn.hpp"

namespace moss {

/// The TV, which shows a still picture until the tutorial is complete.
class TvHouse final : public GameObject {
 private:
  void on_create() override;
  void play_or_wait(int steps);

  Alarm look_again_{*this, [this] { play_or_wait(seconds(10)); }};
};

/// The unseen button over the TV, which leads to the mini-games.
class BtnTvEnterMgs final : public Btn {
 public:
  void on_action() override;

 private:
  void on_create() override;
};

}  // namespace moss
