/*
 * Drives a game session frame by frame and times it. Taps, drags, waits and room changes all end
 * in frame(), which runs one step under a stopwatch, files the time under ordinary frames or room
 * changes, and then clears the recordings. Waiting is bounded, and a wait that runs out throws
 * with the current room's name.
 */
#include "benchmarks/player.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "core/rooms/room_change.hpp"
#include "platform/files/paths.hpp"
#include "services/app/daily_gift.hpp"

namespace moss {

std::filesystem::path fresh_folder(std::string_view name) {
  auto folder = packaged_data_directory().parent_path() / "benchmark-files" / name;
  // A second call with the same name deletes what the first one left, so no earlier user of that
  // folder may still need it.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

SessionOptions first_run_options() {
  SessionOptions options;
  options.storage = fresh_folder("storage");
  options.data = packaged_data_directory();
  options.settings = load_settings(options.data / packaged_settings);
  options.draw = true;
  options.sound = Audio::Output::device;
  return options;
}

Player::Player(const SessionOptions& options) : session_(options) {
  game().platform.storage.write(AdStandIn::age_marker, "");
  game().setting.load();
  session_.store(gift_key({options.date.day, options.date.month, options.date.year}), 1.0);
  for (const std::string lesson : {"1_food", "2_toilet", "3_skate", "4_wash", "5_sleep"}) {
    session_.store("tutor_checkpoint_" + lesson, 1.0);
  }
  // The marks above are stored first, so that they are in place from the session's first frame.
  session_.start();
  wait_for_room(rm_hatching);
}

double Player::frame(const std::function<void()>& one_step) {
  // Read before the step as well as after it, so that both the frame that begins a transition and
  // the one that ends it count as room changes.
  const bool was_in_transition = session_.is_in_transition();
  const Stopwatch watch;
  one_step();
  const double milliseconds = watch.elapsed();
  (was_in_transition || session_.is_in_transition() ? room_changes : frames).add(milliseconds);
  // Runs after the stopwatch is read, as does the callback, so neither adds to the frame's time.
  forget_recordings();
  after_each_frame();
  return milliseconds;
}

void Player::forget_recordings() {
  HeadlessHost& host = session_.host();
  host.debug_log().lines.take();
  host.crash_log().lines.take();
  host.analytics().events.take();
  host.app_store().update_requests.take();
  session_.sounds().take();
}

double Player::step() {
  return frame([this] { session_.step(); });
}

void Player::step(int count) {
  for (int done = 0; done < count; ++done) step();
}

void Player::step_until(const std::function<bool()>& reached) {
  constexpr int patience = seconds(120);
  // The condition is tested before each step: one that already holds costs no frame, and one that
  // never holds throws after `patience` steps.
  for (int steps = 0; !reached(); ++steps) {
    if (steps == patience) give_up("Waited in vain");
    step();
  }
}

void Player::wait_for_room(RoomId room) {
  step_until([&] { return world().room() == room && !session_.is_in_transition(); });
}

void Player::go_to(RoomId room) {
  // The request is made inside the timed frame, so its own cost is part of the measurement.
  frame([&] {
    fade_to_room(game(), room);
    session_.step();
  });
  wait_for_room(room);
}

double Player::tap(Vec2 point) {
  session_.touch_down(0, point);
  const double press = step();
  session_.input().touch_up(0);
  step();
  return press;
}

void Player::drag(Vec2 from, Vec2 to, int steps) {
  session_.touch_down(0, from);
  // Each pass shows the last position for a frame before moving on. With steps = 4 the finger goes
  // to 1/4, 2/4, 3/4 and 4/4 of the way, and the whole drag takes six frames: four here, one at
  // the end point and one after release.
  for (int done = 1; done <= steps; ++done) {
    step();
    session_.touch_move(0, approach(from, to, static_cast<double>(done) / steps));
  }
  step();
  session_.input().touch_up(0);
  step();
}

void Player::press_back() {
  session_.input().key_down(Key::back);
  session_.input().key_up(Key::back);
  step(2);
}

void Player::give_up(std::string_view reason) {
  throw std::runtime_error(fmt::format("{} in {}.", reason, world().room().name));
}

}  // namespace moss
