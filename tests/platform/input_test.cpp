/*
 * Feeds touches and SDL events in and checks what the game sees step by step. Events wait in Input
 * until begin_step, which shows at most one press or release of a touch or key at a time, so quick
 * taps are spread over several steps. InputTranslator turns SDL's fingers, mouse and keys into the
 * game's touches and keys; it gives out touch numbers and scales positions to the window.
 */
#include "platform/input.hpp"

#include <utility>
#include <vector>

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "platform/window/input_translator.hpp"

namespace moss {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
  /// Starts a step and tells what each busy touch does in it.
  std::string next_touches() {
    input.begin_step();
    std::string text;
    for (int index = 0; index < touch_count; ++index) {
      const Touch& touch = input.touch(index);
      // A touch neither held nor just released is free and left out, so an empty text means that
      // nothing is touched.
      if (!touch.held && !touch.released) continue;
      const char* change = touch.pressed ? "down" : touch.released ? "up" : "held";
      text += (testing::Message() << index << ' ' << change << ' ' << touch.position.x << ';').GetString();
    }
    return text;
  }

  // The window is 1000 by 500 and mouse points count double: a finger at 0.5 lies at x 500, a
  // mouse at 30 lies at x 60.
  void send(const SDL_Event& event) { translator.handle(event, {1000, 500}, 2); }
  void finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID screen = 7, float y = 0) {
    send({.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = x, .y = y}});
  }
  void mouse(Uint32 type, int x, Uint32 device = 0, int y = 0) {
    send({.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  void key(Uint32 type, SDL_Keycode code) { send({.key = {.type = type, .keysym = {.sym = code}}}); }

  Input input;
  InputTranslator translator{input};
};

TEST_F(InputTest, QuickTapsAreShownHalfByHalfWhereTheyHappened) {
  input.touch_down(0, {10, 0});
  input.touch_move(0, {15, 0});
  input.touch_up(0);
  input.touch_down(0, {90, 0});
  input.touch_move(0, {95, 0});

  // The press shows the place where the finger came down, not the 15 it had reached by then. The
  // move is seen with the release, and the second tap waits until the first has ended.
  EXPECT_EQ(next_touches(), "0 down 10;");
  EXPECT_EQ(next_touches(), "0 up 15;");
  EXPECT_EQ(next_touches(), "0 down 90;");
  EXPECT_EQ(next_touches(), "0 held 95;");
}

TEST_F(InputTest, AQuickKeyIsHeldForOneStepAndCanBeConsumed) {
  // One backspace gives two keys, back and erase. The release arrives before any step, yet the key
  // must be held for one whole step or the game would miss it.
  key(SDL_KEYDOWN, SDLK_BACKSPACE);
  key(SDL_KEYUP, SDLK_BACKSPACE);
  key(SDL_KEYDOWN, SDLK_7);

  input.begin_step();
  EXPECT_TRUE(input.held(Key::back));
  EXPECT_TRUE(input.pressed(Key::back));
  // Consuming takes away back alone; erase from the same key press stays.
  input.consume(Key::back);
  EXPECT_THAT(std::vector(input.pressed_keys().begin(), input.pressed_keys().end()),
              ElementsAre(Key::erase, Key::digit_7));

  input.begin_step();
  EXPECT_FALSE(input.held(Key::back));
  EXPECT_TRUE(input.held(Key::digit_7));
  EXPECT_TRUE(input.pressed_keys().empty());
}

TEST_F(InputTest, KeysHaveNames) {
  EXPECT_EQ(key_named("back"), Key::back);
  EXPECT_EQ(key_named("keypad_1"), Key::keypad_1);
  EXPECT_EQ(key_named("9"), Key::digit_9);
  EXPECT_EQ(key_named("z"), Key::z);
  EXPECT_EQ(key_named("?"), std::nullopt);
}

TEST_F(InputTest, FiveFingersTouchAndASixthDoesNot) {
  // The ids are far above the touch numbers, so fingers must be given numbers in order of arrival.
  // The sixth, 105, gets none, and its later motion must move nobody else's touch.
  for (int id = 100; id < 106; ++id) finger(SDL_FINGERDOWN, id, 0.5);
  EXPECT_EQ(next_touches(), "0 down 500;1 down 500;2 down 500;3 down 500;4 down 500;");

  finger(SDL_FINGERUP, 101, 0.25);
  finger(SDL_FINGERMOTION, 105, 0.75);
  finger(SDL_FINGERMOTION, 104, 1);
  EXPECT_EQ(next_touches(), "0 held 500;1 up 250;2 held 500;3 held 500;4 held 1000;");

  // Touch 1 was freed by finger 101, so the new finger takes that number and not a sixth.
  finger(SDL_FINGERDOWN, 106, 0);
  EXPECT_THAT(next_touches(), testing::HasSubstr("1 down 0;"));
}

TEST_F(InputTest, TheMouseIsTouchZeroAndNothingCountsTwice) {
  mouse(SDL_MOUSEBUTTONDOWN, 30);
  // SDL can report a mouse click as a finger too, marked by this id. Such an echo must be ignored,
  // or one click would count as two touches.
  finger(SDL_FINGERDOWN, 0, 0.06F, SDL_MOUSE_TOUCHID);
  EXPECT_EQ(next_touches(), "0 down 60;");

  mouse(SDL_MOUSEBUTTONUP, 30);
  EXPECT_EQ(next_touches(), "0 up 60;");

  // The reverse echo, a finger reported as a mouse. If it were taken, the real finger would become
  // touch 1.
  mouse(SDL_MOUSEBUTTONDOWN, 250, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 1, 0.5);
  EXPECT_EQ(next_touches(), "0 down 500;");

  // A mouse release must not lift touch 0 while a finger owns it.
  mouse(SDL_MOUSEBUTTONUP, 30);
  EXPECT_EQ(next_touches(), "0 held 500;");
}

TEST_F(InputTest, AWindowShownTurnedTakesTouchesWhereItShowsThem) {
  // A finger and then the mouse a fifth of the way across the screen and nine tenths down it, where SDL
  // measures both along the screen: the window's own point there, for each way that the window may be turned.
  const std::vector<std::pair<int, Vec2>> cases{
      {0, {200, 450}}, {1, {900, 400}}, {2, {800, 50}}, {3, {100, 100}}, {-1, {100, 100}}};
  for (const auto& [turns, expected] : cases) {
    translator.set_quarter_turns(turns);
    finger(SDL_FINGERDOWN, 1, 0.2F, 7, 0.9F);
    input.begin_step();
    const Vec2 touched = input.touch(0).position;
    // Each press and release gets a step of its own, so touch 0 is free again before the mouse
    // takes it.
    finger(SDL_FINGERUP, 1, 0.2F, 7, 0.9F);
    input.begin_step();
    // Doubled, this is 200 by 450, the same spot as the finger's 0.2 and 0.9.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 0, 225);
    input.begin_step();
    const Vec2 clicked = input.touch(0).position;
    mouse(SDL_MOUSEBUTTONUP, 100, 0, 225);
    input.begin_step();
    for (const Vec2& point : {touched, clicked}) {
      EXPECT_NEAR(point.x, expected.x, 0.01) << turns << " quarter turns";
      EXPECT_NEAR(point.y, expected.y, 0.01) << turns << " quarter turns";
    }
  }
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  finger(SDL_FINGERDOWN, 1, 0.5);
  key(SDL_KEYDOWN, SDLK_LSHIFT);
  input.begin_step();

  // No release events follow for the finger or the key, so losing the focus has to stand in for
  // them.
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_EQ(next_touches(), "0 up 500;");
  EXPECT_FALSE(input.held(Key::shift));

  // Touch 0 must be free again afterwards, not still bound to the lost finger.
  mouse(SDL_MOUSEBUTTONDOWN, 30);
  EXPECT_EQ(next_touches(), "0 down 60;");
}

}  // namespace
}  // namespace moss
