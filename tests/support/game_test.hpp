#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "playtest/session.hpp"
#include "support/temp_folder.hpp"

namespace moss {

/// The empty room of GameTest::launch_bare.
inline constexpr RoomId rm_bare{"rm_bare"};

/// The line of the test that made a call.
struct Caller {
  static Caller here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }

  const char* file;
  int line;
};

/// Plays the real game on fresh storage. Points are in room units. What cannot be done, such as waiting in
/// vain, fails the test and ends it.
///
///     TEST_F(Fridge, ExactCoinsBuyTheFood) {
///       set_stored("coins", 3);
///       launch_in(rm_house_fridge);
///       tap_button(the<BtnFoodBuy>([](auto& button) { return button.food_name == "apple"; }));
///       EXPECT_EQ(stored("coins"), 0);
///     }
class GameTest : public testing::Test {
 public:
  static constexpr int patience = seconds(60);

  GameTest();

  /// Read at each launch: `os`, `size`, `offline`, `language`, `date`, `seed`, `settings.stand_ins.ads`, ...
  SessionOptions options;
  /// While true, a launch finds that a grown-up has already passed the age gate.
  bool age_given = true;
  /// While true, a launch finds that the day's gift has already been given.
  bool gift_taken = true;

  /// Starts the game as the player does, at the logo.
  void launch();
  /// Launches, waits out the start-up and goes on to the room; to any but the egg's, with the pet hatched.
  void launch_in(RoomId room, Caller caller = Caller::here());
  /// Starts at once in rm_bare, with the user data, the texts, the tuning and touch, but no app services or
  /// ads. From there go_to reaches any room.
  void launch_bare();
  /// Ends the run. The next launch finds the storage, and `options.date`, as this run left them.
  void quit();
  void restart();

  void step(int count = 1) { session().step(count); }
  /// Gives the number of steps that it took.
  int step_until(const std::function<bool()>& reached, int max_steps = patience,
                 Caller caller = Caller::here());
  /// Waits until the room is current and the transition into it is over.
  void wait_for_room(RoomId room, Caller caller = Caller::here());
  /// A freeing room change, waited out.
  void go_to(RoomId room, Caller caller = Caller::here());
  /// Moves the wall clock, also backward, without stepping.
  void pass_time(double span_seconds) { host().clock().shift(span_seconds); }
  /// A message as from an outside service; takes one step.
  void send_message(ValueMap fields);

  /// Each takes one step.
  void touch_down(Vec2 point, int touch = 0);
  void touch_move(Vec2 point, int touch = 0);
  void touch_up(int touch = 0);

  /// Two steps. An instance is touched in the middle of its box.
  void tap(Vec2 point);
  void tap(const Instance& instance) { tap(instance.bbox().centre()); }
  /// Taps, and steps to the end of the press animation, where the button acts. A Btn then ignores taps for
  /// ten steps.
  void tap_button(Instance& button, Caller caller = Caller::here());
  /// Presses, moves in so many even steps, and lets go.
  void drag(Vec2 from, Vec2 to, int steps = 10);
  /// Two steps. To hold a key, use input().
  void press_key(Key key);

  /// The oldest instance of the type that passes the test.
  template <class T, std::predicate<T&> Test>
  T& the(Test test, Caller caller = Caller::here()) {
    T* found = world().find<T>(test);
    if (!found) give_up("There is no such instance", caller);
    return *found;
  }
  template <class T>
  T& the(Caller caller = Caller::here()) {
    return the<T>([](T&) { return true; }, caller);
  }
  template <class T>
  int count() {
    return world().count<T>();
  }

  /// User data, read without counting: none when the key is missing or holds the other kind.
  std::optional<double> stored(std::string_view key) { return find_number(game().setting.map(), key); }
  std::optional<std::string> stored_text(std::string_view key) {
    return find_text(game().setting.map(), key);
  }
  /// Between runs, sets what the next launch finds.
  void set_stored(std::string_view key, const Value& value);
  void set_stored(std::string_view key, double number) { set_stored(key, Value(number)); }

  /// The analytics events since last asked, or those of them that contain `part`. Each is its name and values
  /// with "~" for the install and version prefix: "new_session", "other ~session_start logo_started 1".
  std::vector<std::string> take_events(std::string_view part = "");
  /// The paths of the sounds started since last asked.
  std::vector<std::string> take_sounds() { return session().sounds().take(); }
  std::vector<std::string> take_log() { return host().debug_log().lines.take(); }
  /// Takes one step.
  Image screenshot() { return session().screenshot(); }

  Session& session();
  Game& game() { return session().game(); }
  World& world() { return session().world(); }
  RoomId room() { return world().room(); }
  Input& input() { return session().input(); }
  Storage& storage() { return game().platform.storage; }
  /// The clock, the window's size, and what the game has asked of the device and the store.
  HeadlessHost& host() { return session().host(); }
  /// For files that the game should find at its launch.
  const TempFolder& storage_folder() const { return storage_folder_; }

 private:
  void prepare_run();
  [[noreturn]] void give_up(std::string_view reason, Caller caller);

  TempFolder storage_folder_;
  ValueMap to_store_;
  std::optional<Session> session_;
};

/// Lets a failed comparison name the room.
inline void PrintTo(RoomId room, std::ostream* out) {
  *out << (room ? room.name : "no room");
}

}  // namespace moss
