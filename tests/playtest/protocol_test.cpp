/*
 * Tests the text commands that play the game from outside, and then the helpers of the game
 * fixture itself. A command goes through run_command and comes back as JSON: an empty object for
 * success, an object with the answer, or one with an error. Probe stands in the room and records
 * which input and messages got through to it.
 */
#include "playtest/protocol.hpp"

#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

#include "core/buttons/btn.hpp"
#include "platform/files/disk.hpp"
#include "support/game_test.hpp"

namespace moss {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// Its mask is 100 by 60 around its position, so at (-100, 200) the state must show the box from
// (-150, 170) to (-50, 230).
struct Probe final : Btn {
  void on_create() override { mask = Rect::around({0, 0}, {100, 60}); }
  void on_action() override { ++actions; }
  void on_message(const Message& message) override { heard = message.fields; }
  // Adds the counter to the object's entry in the state, which lets a test read it through the
  // protocol.
  void describe(ValueMap& fields) const override { fields["actions"] = static_cast<double>(actions); }
  std::string type_name() const override { return "Probe"; }

  int actions = 0;
  ValueMap heard;
};

struct Playtest : GameTest {
  std::string ask(std::string_view command) { return run_command(session(), command); }
  // For commands that have nothing to tell: anything but an empty object is a failure, reported
  // with the command's text.
  void run(std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands) EXPECT_EQ(ask(command), "{}") << command;
  }
};

TEST_F(Playtest, TouchesAndKeysReachWhatTheStateShows) {
  options.size = {2000, 500};  // Wider than any view, so the picture does not fill the window.
  launch_bare();
  instance_create<Probe>(game(), {-100, 200}, -5).track_back_key = true;

  // The touch is given in room coordinates and lies inside the probe's box. It causes one action
  // and the back key the other, which makes the 2 expected below.
  run({"down 3 -140 220", "move 3 -135 220", "up 3", "step 12", "key back down", "key back up", "step 1"});

  const json state = json::parse(ask("state"));
  EXPECT_EQ(state["room"], "rm_bare");
  EXPECT_NEAR(state["view"][0], -208, 0.001);
  EXPECT_NEAR(state["view"][2], 1440, 0.001);
  EXPECT_EQ(state["instances"].back(), json::parse(R"({"type": "Probe", "x": -100, "y": 200, "depth": -5,
      "visible": true, "box": [-150, 170, -50, 230], "animation": null, "actions": 2})"));
}

TEST_F(Playtest, UserDataIsReadWithoutCountingAndOutlivesTheRun) {
  launch();
  run({"set coins 7", "set motto \"a b\"", "set music false"});
  restart();

  // A false flag reads back as 0, and an unknown name gives null instead of an error.
  EXPECT_EQ(ask("get coins"), R"({"value":7})");
  EXPECT_EQ(ask("get motto"), R"({"value":"a b"})");
  EXPECT_EQ(ask("get music"), R"({"value":0})");
  // Both launches have counted themselves, the first one and the restart.
  EXPECT_EQ(ask("get run"), R"({"value":2})");
  EXPECT_EQ(ask("get nothing"), R"({"value":null})");
  // Asked twice, so a read that raised the counter would give two different answers.
  EXPECT_EQ(ask("get ev_actions_num"), ask("get ev_actions_num"));
}

TEST_F(Playtest, MessagesEventsAndTheClockPassThrough) {
  launch_bare();
  const Probe& probe = instance_create<Probe>(game(), {0, 0});
  run({R"(message {"id": "ad_sdk", "sta": 1})", "wait -3600", "step 30"});
  EXPECT_EQ(probe.heard, (ValueMap{{"id", "ad_sdk"}, {"sta", 1.0}}));
  // An hour back and then 30 steps, which make one second, turn 12:00:00 into 11:00:01.
  EXPECT_EQ(host().clock().local_now(), (DateTime{2026, 6, 15, 11, 0, 1}));

  host().analytics().report("session", std::nullopt);
  host().analytics().report("funnel", R"({"rm_house":"enter"})");
  // The parameters appear as nested JSON and not as quoted text. Asking also empties the list, as
  // the second request shows.
  EXPECT_EQ(
      ask("events"),
      R"({"events":[{"name":"session","params":null},{"name":"funnel","params":{"rm_house":"enter"}}]})");
  EXPECT_EQ(ask("events"), R"({"events":[]})");
}

TEST_F(Playtest, AShotIsOneDrawnStepAtTheWindowsSize) {
  launch_bare();
  host().resize({640, 400});
  // The path contains a space, so the command must take the rest of its line as one name.
  run({"goto rm_bare", "step 20", "shot " + (storage_folder() / "a shot.png").string()});

  const auto image = decode_picture(read_file(storage_folder() / "a shot.png").value_or(""));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size, Size(640, 400));
  // The last pixel of the last row is checked, so the picture has to reach the window's corner.
  EXPECT_EQ(image->bytes[image->offset({639, 399})], 255);
  // The 20 steps and the one that the shot draws.
  EXPECT_EQ(game().step_count(), 21);
}

// The last command holds a byte that is not valid UTF-8. Even then the answer must parse as JSON,
// so it cannot repeat that byte as it came.
TEST_F(Playtest, ABadCommandIsAnsweredAndChangesNothing) {
  launch_bare();
  for (const char* command : {"", "dance", "step", "step -1", "step 1.5", "step 1 2", "down 5 0 0",
                              "down 0 nan 0", "key f13 down", "key a sideways", "wait 1e30", "message [1]",
                              "message {", "goto rm_nowhere", "set coins [1]", "state \xFF"}) {
    EXPECT_TRUE(json::parse(ask(command)).contains("error")) << command;
  }
  EXPECT_EQ(game().step_count(), 0);
  EXPECT_EQ(stored("coins"), 0);
}

using Fixture = GameTest;

TEST_F(Fixture, TapButtonEndsWithTheAction) {
  struct Light final : BtnText {
    void on_action() override { acted_at = game().step_count(); }
    std::int64_t acted_at = 0;
  };
  launch_bare();
  Probe& probe = instance_create<Probe>(game(), {200, 200});
  // Must return right after the step in which the button acts. Light notes the step count of its
  // action, and any extra step would make the two numbers differ.
  tap_button(probe);
  EXPECT_EQ(probe.actions, 1);

  Light& light = instance_create<Light>(game(), {600, 200});
  light.mask = probe.mask;
  tap_button(light);
  EXPECT_EQ(light.acted_at, game().step_count());
}

TEST_F(Fixture, WaitingInVainFailsAndEndsTheTest) {
  launch_bare();
  // The wait reports its failure and also throws, which keeps a test from running on in a state it
  // never reached.
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(step_until([] { return false; }, 3), testing::AssertionException),
                          "Waited 3 steps in vain in rm_bare");
}

TEST_F(Fixture, ALaunchFindsWhatWasStoredAndTellsItsEventsInShort) {
  // The launch counts on from the stored 4, so both events end in 5.
  set_stored("run", 4);
  launch_in(rm_menu);
  EXPECT_THAT(take_events("logo_"),
              ElementsAre("other ~session_start logo_started 5", "other ~session_start logo_finished 5"));
}

}  // namespace
}  // namespace moss
