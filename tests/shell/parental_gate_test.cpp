/*
 * Checks the drawing of the sum question without a game, then plays the gate's dialog in the bare
 * room. The gate tests open it with captcha or captcha_script, leave or answer it, and look at the
 * dialog left in front, the callbacks made or the events reported.
 */
#include <set>

#include "support/shell_test.hpp"

namespace moss {
namespace {

TEST(GateQuestions, CoverEverySumUpToTenWithOneRightAnswerInAnyPlace) {
  Random random(1);
  std::set<std::pair<int, int>> sums;
  std::set<std::ptrdiff_t> right_places;
  // The seed is fixed, so the 3000 draws repeat from run to run. Two numbers from 0 with a sum of
  // at most 10 make 11 + 10 + ... + 1 = 66 pairs, the count expected below.
  for (int i = 0; i < 3000; ++i) {
    const auto [a, b, answers] = draw_gate_question(random);
    ASSERT_THAT(answers, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(10))));
    ASSERT_EQ(std::set(answers.begin(), answers.end()).size(), 4U);
    sums.emplace(a, b);
    // If the right answer were not among the four, find would give the end, and place 4 would fail
    // the check of places 0 to 3.
    right_places.insert(std::ranges::find(answers, a + b) - answers.begin());
  }
  EXPECT_EQ(sums.size(), 66U);
  EXPECT_THAT(right_places, testing::ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(task_text({.a = 10, .b = 0}), "10 + 0 = ?");
}

using Gate = ShellTest;

TEST_F(Gate, EveryWayOfLeavingReportsOnceAndCallsNothingBack) {
  launch_bare();
  const std::function<void()> ways_out[]{[&] { push(the<BtnClose>()); },
                                         [&] {
                                           tap({20, 300});
                                         },
                                         [&] { press_key(Key::back); }};
  for (const auto& leave : ways_out) {
    // Serves as both callbacks, so a call for either outcome fails the test.
    const Callback never = [] { ADD_FAILURE() << "Called back without an answer."; };
    captcha(game(), never, never);
    leave();
    EXPECT_EQ(front_dialog(), "");
    EXPECT_EQ(take_events("captcha"), (Texts{"other ~captcha_null enter 1", "other ~captcha_null exit 1"}));
  }
}

TEST_F(Gate, EachAnswerRunsItsOwnScriptWhileTheSourceStillStands) {
  launch_bare();
  Texts calls;
  const auto note = [&](Game& run, std::span<const Value> arguments) {
    // Reads the source at the moment of the call. "passed from test" therefore shows that the
    // callback ran before the gate set the source back to "null".
    calls.push_back(to_text(arguments[0]) + " from " + run.globals.anal_captha_source);
  };
  for (const Answer answer : {Answer::right, Answer::wrong}) {
    // Set anew in each pass, since the previous answer has reset it.
    game().globals.anal_captha_source = "test";
    captcha_script(game(), {note, {"passed"}}, {note, {"failed"}});
    answer_gate(answer);
    EXPECT_EQ(game().globals.anal_captha_source, "null");
  }
  EXPECT_EQ(calls, (Texts{"passed from test", "failed from test"}));

  // Without a script for failure, a wrong answer must simply add no call, so the count stays at 2.
  captcha_script(game(), {note, {"passed"}});
  answer_gate(Answer::wrong);
  EXPECT_EQ(calls.size(), 2U);
}

TEST_F(Gate, ClosesEvenUnderADialogThatItsCallbackOpened) {
  launch_bare();
  captcha(game(), [&] { ins_dlg(game(), "exit"); });
  answer_gate(Answer::right);
  // One dialog left, and that one "exit", means that the gate removed itself and not the dialog
  // its callback had put on top.
  EXPECT_EQ(count<Dlg>(), 1);
  EXPECT_EQ(front_dialog(), "exit");
}

TEST_F(Gate, AHandOnAllFourButtonsGivesOneAnswer) {
  launch_bare();
  captcha(game(), {});
  for (int finger = 0; finger < 4; ++finger) {
    touch_down(dialog_button("capth_" + std::to_string(finger)).position(), finger);
  }
  // Lifting through input() takes no step in between, so the four fingers, all still down, leave
  // the glass within the same step. An answer per finger would show as more than two events.
  for (int finger = 0; finger < 4; ++finger) input().touch_up(finger);
  step(30);
  EXPECT_EQ(front_dialog(), "");
  EXPECT_EQ(take_events("captcha").size(), 2U);
}

}  // namespace
}  // namespace moss
