/*
 * Puts the pet through the house's actions and checks its need, prize, events and furniture when
 * an action ends, is cut short, is left or is killed midway. EachAction runs the same tests for
 * each row of the table further down, and start_with_need brings the pet into the action with a
 * chosen need. The kill test copies the storage folder around the final step and replays each
 * state the disk could have been left in. The tests after the table cover single cases of resuming
 * and of the decor.
 */
#include <fstream>
#include <map>
#include <sstream>

#include <sys/inotify.h>
#include <unistd.h>

#include "pet_home/actions/action_buttons.hpp"
#include "pet_home/actions/prev_action.hpp"
#include "pet_home/decor/interac_parent.hpp"
#include "pet_home/house_fixture.hpp"
#include "services/ads/btn_show_reward.hpp"

namespace moss {
namespace {

using namespace testing;

namespace fs = std::filesystem;

/// Every file in the folder, with its bytes.
using Files = std::map<fs::path, std::string>;

// Keys are relative to the folder, so that put_back can join them to it again.
Files files_in(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[fs::relative(entry.path(), folder)] = bytes.str();
  }
  return files;
}

// Empties the folder first, so files that are not in the map do not survive.
void put_back(const fs::path& folder, const Files& files) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : files) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
}

/// The files that are replaced in a folder, in the order in which they reach the disk.
class Replacements {
 public:
  // IN_MOVED_TO reports a file when a rename brings it into place, so the names come in the order
  // of the replacements. Only the folder itself is watched, not its subfolders. Without
  // IN_NONBLOCK, take would hang once the queue is empty.
  explicit Replacements(const fs::path& folder) : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO);
  }
  // A copy would close the same descriptor a second time.
  Replacements(const Replacements&) = delete;
  Replacements& operator=(const Replacements&) = delete;
  ~Replacements() { ::close(watch_); }

  // Empties the queue, so each call gives only the names since the previous one. A file replaced
  // twice is listed twice.
  std::vector<fs::path> take() {
    std::vector<fs::path> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = ::read(watch_, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        names.emplace_back(event->name);
        // Events vary in size: the name follows the fixed part and takes up len bytes, padding
        // included.
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int watch_;
};

struct ActionCase {
  std::string name;
  Furniture furniture;
  CharStatus status;
  NeedKind need;
  double prize;
};

// GoogleTest finds this by its name and uses it for PrintToStringParamName, so the tests are
// called after the action, as in House/EachAction.CutShortPaysNothing/sleep.
void PrintTo(const ActionCase& action, std::ostream* out) {
  *out << action.name;
}

class EachAction : public HouseTest, public WithParamInterface<ActionCase> {
 protected:
  const ActionCase& action = GetParam();

  // Carries the pet above the furniture and sets the need just before letting go, so the action
  // starts from that value and not from one that changed on the way. The value decides how much of
  // the action is left: 400 is near its end, 9000 far from it.
  void start_with_need(double value) {
    set_stored("coins", 0);
    enter_house();
    carry_to({target(action.furniture).x, 450});
    need() = value;
    touch_up();
    ASSERT_EQ(pet().status, action.status);
  }
  double& need() { return pet().needs[action.need]; }
  // For sleep, event("start") gives "other ~action_sleep start 1".
  std::string event(const std::string& what) const {
    return "other ~action_" + action.name + " " + what + " 1";
  }
};

TEST_P(EachAction, ServesItsNeedPaysItsPrizeAndLeavesThePetOnTheFloor) {
  start_with_need(400);
  // The actions that serve boredom differ from the others in two ways: they offer the race button,
  // and their furniture is hidden while the pet plays.
  const bool is_play = action.need == NeedKind::boredom;
  step(10);
  EXPECT_EQ(count<BtnShowReward>(), 1);
  EXPECT_EQ(count<BtnGotorace>(), is_play);
  EXPECT_EQ(target(action.furniture).visible_off(), is_play);

  wait_for_action_end();
  // The need ends higher than the 400 it started from.
  EXPECT_THAT(need(), AllOf(Ge(1000), Le(2000)));
  EXPECT_THAT(pet().y, AllOf(Ge(y_min), Le(y_max)));
  EXPECT_EQ(pet().look.scale, Vec2(1, 1));
  EXPECT_EQ(count<BtnShowReward>() + count<BtnGotorace>(), 0);
  EXPECT_FALSE(target(action.furniture).visible_off());
  EXPECT_THAT(take_events("~action"),
              ElementsAre(event("start"), "other ~actions_num 1 action_" + action.name + " 1", event("exit"),
                          event("exit_success"), event("exit_success_full_action")));

  // Gives the prize time to reach the stored total.
  step(seconds(4));
  EXPECT_EQ(stored("coins"), action.prize);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_P(EachAction, CutShortPaysNothing) {
  // Large enough that the action is still running after the ten steps.
  start_with_need(5000);
  step(10);
  take_events();
  pick_up();
  EXPECT_THAT(take_events("~action"), ElementsAre(event("exit"), event("exit_fail")));
  EXPECT_EQ(animation(), "hold_character");
  EXPECT_EQ(count<BtnShowReward>() + count<BtnGotorace>(), 0);
  EXPECT_FALSE(target(action.furniture).visible_off());
  // The key may never have been written, which counts as nothing owed.
  EXPECT_EQ(stored("get_coins_prize").value_or(0), 0);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_P(EachAction, GoesOnWhileTheGameIsClosedAndResumesInView) {
  start_with_need(6000);
  const Vec2 place = pet().position();
  come_back_after(10);
  EXPECT_EQ(pet().status, action.status);
  EXPECT_EQ(pet().position(), place);
  EXPECT_TRUE(game().view.rect().contains(place));
  // The need went down during the absence, but the saved value of the action stays near the 6000
  // it started with.
  EXPECT_THAT(need(), AllOf(Gt(4000), Le(5500)));
  EXPECT_NEAR(*get_prev_action_value(game()).value, 6000, 50);

  // This absence is long enough to finish the action. The prize is first noted as owed in
  // get_coins_prize.
  come_back_after(200);
  wait_for_animation("from_back_reward");
  EXPECT_EQ(stored("get_coins_prize"), action.prize);
}

TEST_P(EachAction, LeftDuringItsEndIsPaidOnce) {
  start_with_need(400);
  const std::string end(find_action(action.status)->end_animation);
  // The action is left after its end animation has begun but before it is over, when paying twice
  // or not at all would be easiest.
  step_until([&] { return animation().starts_with(end); });
  come_back_after(0);
  wait_for_action_end();
  step(seconds(4));
  EXPECT_EQ(stored("coins"), action.prize);
}

// The game may be killed after any of the writes of the step in which the action ends.
TEST_P(EachAction, IsPaidOnceWhereverAKillFallsAsItEnds) {
  start_with_need(400);
  const fs::path& folder = storage_folder().path();
  Replacements replacements(folder);
  Files before;
  std::vector<fs::path> written;
  // Takes a fresh copy before each step, so when the loop ends, `before` and `written` belong to
  // the very step in which the pet became idle.
  while (pet().status != CharStatus::idle) {
    before = files_in(folder);
    // Throws away earlier names, so `written` holds those of one step only.
    replacements.take();
    step();
    written = replacements.take();
  }
  const Files after = files_in(folder);
  ASSERT_THAT(written, Not(IsEmpty()));

  // Zero stands for a kill before the first write, and written.size() for one after the last, so
  // both ends are included.
  for (std::size_t kept = 0; kept <= written.size(); ++kept) {
    SCOPED_TRACE(testing::PrintToString(std::vector(written.begin(), written.begin() + kept)));
    // The game has to stop before its folder is replaced beneath it.
    quit();
    // Only the last bytes of a file are known, so a file written twice counts as written at its last write.
    Files on_disk = before;
    for (const fs::path& file : written) {
      // A file gets its new bytes only if no later write of it is still to come. With a, b, a
      // written and two kept, b is new but a stays old; with three kept, both are new.
      if (std::find(written.begin() + static_cast<std::ptrdiff_t>(kept), written.end(), file) ==
          written.end())
        on_disk[file] = after.at(file);
    }
    put_back(folder, on_disk);
    launch_bare();
    go_to(rm_house);
    wait_for_action_end();
    step(seconds(6));
    // Whether the kill left the action unfinished, the prize owed or the coins already paid, the
    // total has to come out the same.
    EXPECT_EQ(stored("coins"), action.prize);
  }
}

TEST_P(EachAction, IsFinishedByARewardedVideo) {
  options.os = Os::desktop;
  start_with_need(9000);
  step(10);
  take_events();
  the<BtnShowReward>().click();
  step_until([&] { return room() == rm_reward; });
  wait_for_room(rm_house);
  EXPECT_LT(step_until([&] { return !pet().actions.running(); }), seconds(10));
  EXPECT_THAT(take_events("~action"), Contains(event("exit_success_ad_skip")));
}

INSTANTIATE_TEST_SUITE_P(
    House, EachAction,
    Values(ActionCase{"sleep", Furniture::bed, CharStatus::sleep, NeedKind::tiredness, 7},
           ActionCase{"wash", Furniture::bath, CharStatus::wash, NeedKind::dirt, 4},
           ActionCase{"toilet", Furniture::toilet, CharStatus::toilet, NeedKind::toilet, 4},
           ActionCase{"trampoline", Furniture::trampoline, CharStatus::trampoline, NeedKind::boredom, 10},
           ActionCase{"big_ball", Furniture::big_ball, CharStatus::big_ball, NeedKind::boredom, 10},
           ActionCase{"pool", Furniture::pool, CharStatus::pool, NeedKind::boredom, 10},
           ActionCase{"skate", Furniture::skate, CharStatus::skate, NeedKind::boredom, 10}),
    PrintToStringParamName());

using Actions = HouseTest;

// Notes an animation by hand and checks what the resumed action plays. "ballet" shows that sharing
// the letters "ball" is not enough. The noted ends of skate and toilet are not taken up: those
// actions go back to their process.
TEST_F(Actions, AResumePicksUpOnlyAnAnimationOfItsOwn) {
  struct Case {
    CharStatus status;
    const char *noted, *resumed;
  };
  const Case cases[]{
      {CharStatus::big_ball, "ball_process_4", "ball_process_4"},
      {CharStatus::big_ball, "ball_end", "ball_end"},
      {CharStatus::big_ball, "pool_process2", "ball_process_1"},
      {CharStatus::big_ball, "ballet", "ball_process_1"},
      {CharStatus::pool, "pool_end", "pool_end"},
      {CharStatus::skate, "skate_end", "skate_process_[2-5]"},
      {CharStatus::toilet, "wc_success", "wc_process[12]"},
  };
  for (const auto& [status, noted, resumed] : cases) {
    enter_house({.toilet = 9000, .boredom = 9000}, whole_tutorial, status);
    go_to(rm_bare);
    // Written between leaving and entering the house, so this is the note that the resume finds.
    save_prev_action_anim(game(), noted, std::nullopt);
    go_to(rm_house);
    EXPECT_THAT(animation(), MatchesRegex(resumed)) << noted;
  }
}

TEST_F(Actions, ABallLeftDuringItsEndPlaysItOnWhenBack) {
  enter_house({.boredom = 400});
  drop_on(Furniture::big_ball);
  wait_for_animation("ball_end");
  go_to(rm_bare);
  go_to(rm_house);
  EXPECT_EQ(animation(), "ball_end");
  wait_for_action_end();
  EXPECT_EQ(pet().status, CharStatus::idle);
  EXPECT_THAT(pet().needs.boredom, AllOf(Ge(1000), Le(2000)));
  EXPECT_EQ(stored("get_coins_prize"), 10);
}

TEST_F(Actions, ASleepComesBackInItsVariant) {
  // The seed itself is the loop variable, so each entry launches with another one and may draw
  // another variant.
  for (options.seed = 1; options.seed <= 4; ++options.seed) {
    enter_house({.tiredness = 9000});
    drop_on(Furniture::bed);
    // The last character of the animation's name tells the variant and has to reappear after
    // "sleep_process_idle".
    const char variant = animation().back();
    go_to(rm_house);
    EXPECT_EQ(animation(), std::string("sleep_process_idle") + variant);
  }
}

TEST_F(Actions, CoinsOwedWaitUntilAResumedActionIsOver) {
  // Stored before the launch, as if an earlier visit had left a prize unpaid.
  set_stored("get_coins_prize", 3);
  enter_house({.dirt = 9000}, whole_tutorial, CharStatus::wash);
  step(seconds(5));
  EXPECT_THAT(animation(), StartsWith("wash_process"));
  EXPECT_EQ(stored("get_coins_prize"), 3);
}

TEST_F(Actions, TheMudGoesInTheBathAndAPressPutsTheTowelBack) {
  enter_house({.dirt = full});
  const auto& towel = the<InteracParent>([](auto& decor) { return decor.kind.name == "Towelghost"; });
  drop_on(Furniture::bath);
  // A smaller depth is nearer the viewer, so the towel now covers the pet.
  EXPECT_LT(towel.depth, pet().depth);
  EXPECT_EQ(pet().puppet.skin(), "default");
  pick_up();
  EXPECT_EQ(towel.depth, 100);
}

TEST_F(Actions, TheRaceButtonLeadsToTheRace) {
  enter_house({.boredom = 9000}, whole_tutorial, CharStatus::skate);
  step(10);
  tap_button(the<BtnGotorace>());
  EXPECT_EQ(game().globals.room_next_, rm_race);
}

// The results fit 0.88 times the part that is done, and never less than 0.01: with 500 of 1000
// left, 0.5 × 0.88 = 0.44. Nothing left of nothing counts as done, without a division by zero.
TEST(ActionProgress, StopsShortOfFull) {
  EXPECT_DOUBLE_EQ(action_progress(1000, 1000), 0.01);
  EXPECT_DOUBLE_EQ(action_progress(500, 1000), 0.44);
  EXPECT_DOUBLE_EQ(action_progress(0, 0), 0.88);
}

}  // namespace
}  // namespace moss
