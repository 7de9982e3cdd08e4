#include <fmt/format.h>

#include "pet_home/house_fixture.hpp"
#include "services/ads/ad_overlay.hpp"
#include "services/ads/btn_show_reward.hpp"

namespace moss {
namespace {

class RewardedAction : public HouseTest {
 public:
  /// Puts the tired pet to bed and asks for the video.
  void ask_for_a_video_in_bed() {
    enter_house({.tiredness = full});
    quit();
    launch_in(rm_house);
    drop_on(Furniture::bed);
    step_until([&] {
      return count<BtnShowReward>() == 1 && the<BtnShowReward>().mt_enable && !camera().has_moved();
    });
    tap(the<BtnShowReward>());
  }

  /// The view, and where and how everything in the house is.
  std::vector<std::string> house() {
    std::vector<std::string> lines{fmt::format("view {} {}", game().view.view_x, world().camera().left)};
    for (const Instance& thing : world().all()) {
      if (thing.persistent) continue;
      lines.push_back(fmt::format("{} {} {} {} {} {}", thing.type_name(), thing.x, thing.y, thing.visible,
                                  thing.puppet.animation(), thing.puppet.frame()));
    }
    return lines;
  }
};

/// Runs an action as the room ends, after every older instance has had its turn.
class LastLook final : public GameObject {
 public:
  Callback look_around;

 private:
  void on_room_end() override { look_around(); }
};

TEST_F(RewardedAction, AWatchedVideoFinishesThePetsSleep) {
  ask_for_a_video_in_bed();
  wait_for_room(rm_reward);
  wait_for_room(rm_house);
  EXPECT_EQ(pet().needs.tiredness, 0);
  EXPECT_EQ(count<BtnShowReward>(), 0);
  step_until([&] { return !pet().actions.running(); }, seconds(10));
  EXPECT_FALSE(game().audio.is_paused());
  EXPECT_THAT(game().missing_assets, testing::IsEmpty());
}

TEST_F(RewardedAction, AVideoClosedEarlyLeavesTheHouseExactlyAsItWas) {
  ask_for_a_video_in_bed();
  std::vector<std::string> as_left;
  instance_create<LastLook>(game(), {0, 0}).look_around = [&] { as_left = house(); };
  wait_for_room(rm_reward);
  step(seconds(2));
  touch_down(the<AdOverlay>().position());
  wait_for_room(rm_house);

  EXPECT_EQ(house(), as_left);
  EXPECT_EQ(pet().status, CharStatus::sleep);
  EXPECT_GT(pet().needs.tiredness, 0);
  EXPECT_EQ(count<BtnShowReward>(), 1);
}

}  // namespace
}  // namespace moss
