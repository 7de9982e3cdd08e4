/*
 * Runs the engine without a window and checks in which order instances are called, and what
 * becomes of them when rooms change. Witnesses write each handler they run into a diary shared
 * with the fixture. A test adds witnesses to the first room, arranges events, steps the engine and
 * compares the diary's entries. Room changes asked for beforehand take effect at the close of that
 * step, after drawing.
 */
#include <gmock/gmock.h>

#include "platform/headless/headless_host.hpp"
#include "runtime/engine.hpp"
#include "runtime/graphics/sprite_loader.hpp"
#include "support/temp_folder.hpp"

namespace moss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

constexpr RoomId hall{"hall"};
constexpr RoomId garden{"garden"};

/// Notes the handlers that run, as "name:handler".
class Witness : public Instance {
 public:
  Witness(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

  // Declared in the order in which they are expected to go off when both are due in one step.
  Alarm first{*this, [this] { note("first alarm"); }};
  Alarm second{*this, [this] { note("second alarm"); }};
  Callback at_begin_step;

 private:
  void note(const std::string& handler) { diary_.push_back(name_ + ":" + handler); }

  void on_destroy() override { note("destroy"); }
  void on_room_start() override { note("room start"); }
  void on_room_end() override { note("room end"); }
  void on_message(const Message&) override { note("message"); }
  void on_begin_step() override {
    note("begin step");
    // Emptied before it is called, so it runs in one step only. In other steps an empty Callback
    // is called, which does nothing.
    std::exchange(at_begin_step, {})();
  }
  void on_key_press(Key) override { note("key"); }
  void on_step() override { note("step"); }
  void on_end_step() override { note("end step"); }
  void on_animation_end() override { note("animation end"); }
  void on_draw_begin(Renderer&) override { note("draw begin"); }
  void on_draw(Renderer&) override { note("draw"); }
  void on_draw_end(Renderer&) override { note("draw end"); }
  void on_post_draw(Renderer&) override { note("post draw"); }
  void on_draw_gui(Renderer&) override { note("gui"); }

  Diary& diary_;
  std::string name_;
};

// A derived type, for checking that queries for Witness find it too.
class YoungWitness : public Witness {
  using Witness::Witness;
};

class Physics : public Simulation {
 public:
  explicit Physics(Diary& diary) : diary_(diary) {}
  void step() override { diary_.emplace_back("physics"); }

 private:
  Diary& diary_;
};

class Rooms : public testing::Test {
 protected:
  Rooms() {
    // Each build of a room is counted, so a test can tell a room built anew from one brought back.
    // Starting in the hall counts as the first.
    for (const RoomId room : {hall, garden}) world.define_room({room, {100, 100}, [this] { ++rooms_built; }});
    engine.start(hall);
  }

  Witness& add(const char* name, double depth = 0) {
    return world.create<Witness>({0, 0}, depth, diary, name);
  }

  /// Steps, and gives the entries that end in `ending`.
  Diary step(std::string_view ending = "") {
    engine.step();
    // An empty ending keeps every entry. ":step" with its colon leaves out "begin step" and "end
    // step", which "step" would let through.
    std::erase_if(diary, [&](const std::string& entry) { return !entry.ends_with(ending); });
    // Handing the diary over also empties it, so each step is judged by itself.
    return std::exchange(diary, {});
  }

  TempFolder storage;
  HeadlessHost host{{.storage = storage.path(), .data = POCKETMOSS_BAKED_DATA, .size = {64, 64}}};
  // Declared before the engine and so destroyed after it, since witnesses in the world keep a
  // reference to it.
  Diary diary;
  Engine engine{host.platform(), Audio::Output::silent};
  World& world = engine.world;
  int rooms_built = 0;
};

TEST_F(Rooms, AStepRunsItsHandlersInOrder) {
  Witness& a = add("a");
  // Set in reverse to show that the order of setting does not decide which alarm goes off first.
  a.second.set(1);
  a.first.set(1);
  a.set_sprite(SpriteLoader(host.platform().package).load_skeleton("assets/skeleton_fake.json"));
  // Puts the animation at its end, so that the coming step reports it.
  a.puppet.set_frame(a.puppet.frame_count());
  world.set_simulation(std::make_unique<Physics>(diary));
  host.platform().messages.post({});
  host.platform().input.key_down(Key::space);
  // Asked for before the step, yet the old room still runs and draws in full and "room end" comes
  // last.
  world.go_to(garden);

  EXPECT_THAT(step(), ElementsAre("a:message", "a:begin step", "a:first alarm", "a:second alarm", "a:key",
                                  "a:step", "physics", "a:end step", "a:animation end", "a:draw begin",
                                  "a:draw", "a:draw end", "a:post draw", "a:gui", "a:room end"));
}

TEST_F(Rooms, InstancesStepByAgeAndDrawByDepth) {
  add("front", -1);
  add("older");
  add("younger");
  add("hidden").visible = false;
  // The hidden one still steps. Drawing goes from greater depth to smaller, so -1 comes last and
  // on top, and equal depths go by age.
  EXPECT_THAT(step(":step"), ElementsAre("front:step", "older:step", "younger:step", "hidden:step"));
  EXPECT_THAT(step(":draw"), ElementsAre("older:draw", "younger:draw", "front:draw"));
}

TEST_F(Rooms, AnAlarmSetBeforeTheAlarmsOfAStepStillWaitsItsFullTime) {
  Witness& a = add("a");
  a.at_begin_step = [&] { a.first.set(2); };
  // The alarm is set to 2 just before this step's alarms, which must not count it down. The second
  // step takes it to 1 and the third sets it off.
  EXPECT_THAT(step("alarm"), IsEmpty());
  EXPECT_THAT(step("alarm"), IsEmpty());
  EXPECT_THAT(step("alarm"), ElementsAre("a:first alarm"));
  EXPECT_THAT(step("alarm"), IsEmpty());
}

TEST_F(Rooms, ADestroyedInstanceIsGoneAtOnce) {
  Witness& killer = add("killer");
  const Handle<Witness> victim = add("victim");
  const Callback late(*victim, [](Witness&) { FAIL() << "called back after its end"; });
  // Keeps draw entries out of the diary.
  killer.visible = false;
  killer.at_begin_step = [&] {
    victim.destroy();
    // The second call must do nothing: the diary below holds a single "victim:destroy". The victim
    // is younger, so it goes before its own begin step and never notes one.
    victim.destroy();
    EXPECT_EQ(world.count<Witness>(), 1);
  };
  EXPECT_THAT(step(), ElementsAre("killer:begin step", "victim:destroy", "killer:step", "killer:end step"));
  EXPECT_FALSE(victim);
  // A Callback bound to an instance that has ended is skipped rather than run.
  late();
}

TEST_F(Rooms, QueriesFindChildrenAndRespectMasks) {
  EXPECT_FALSE(world.exists<Witness>());
  add("no mask");
  Witness& diamond = world.create<YoungWitness>({50, 50}, 0, diary, "diamond");
  diamond.mask = Rect::around({0, 0}, {20, 20});
  diamond.look.angle = 45;

  EXPECT_EQ(world.count<Witness>(), 2);
  EXPECT_EQ(world.count<YoungWitness>(), 1);
  // An instance without a mask is not found, even at its own position.
  EXPECT_EQ(world.at_point<Witness>({0, 0}), nullptr);
  // Turned by 45 degrees, the 20 wide square reaches 14.1 from (50, 50), so its box runs from 35.9
  // to 64.1. (62, 62) lies in that box but outside the diamond, as 12 + 12 exceeds 14.1; (62, 50)
  // lies in both.
  EXPECT_EQ(world.at_point<Witness>({62, 62}), &diamond);
  EXPECT_EQ(world.at_point<Witness>({62, 62}, Instance::Precision::precise), nullptr);
  EXPECT_EQ(world.at_point<Witness>({62, 50}, Instance::Precision::precise), &diamond);
  EXPECT_EQ(world.overlapping<Witness>({-5, -5, 40, 40}), &diamond);
  EXPECT_EQ(world.overlapping<Witness>({-5, -5, 30, 30}), nullptr);
}

TEST_F(Rooms, OnlyPersistentInstancesSurviveARestartAndNoneIsDestroyed) {
  const Handle<Witness> local = add("local");
  add("traveller").persistent = true;
  world.restart_room();
  // Steps the engine directly to keep the diary unfiltered.
  engine.step();

  // Leaving with the room ends an instance without its destroy handler, though handles to it still
  // become empty.
  EXPECT_THAT(diary, testing::Not(testing::Contains("local:destroy")));
  EXPECT_EQ(diary.back(), "traveller:room start");
  EXPECT_FALSE(local);
  EXPECT_EQ(rooms_built, 2);
}

TEST_F(Rooms, AParkedRoomComesBackAsItWas) {
  Witness& sleeper = add("sleeper");
  sleeper.first.set(3);
  add("traveller").persistent = true;
  world.camera() = {40, 0, 90, 50};
  world.set_room_persistent(true);
  world.go_to(garden);
  step();
  for (int i = 0; i < 5; ++i) EXPECT_THAT(step(":step"), ElementsAre("traveller:step"));

  world.go_to(hall);
  EXPECT_THAT(step("room start"), ElementsAre("sleeper:room start", "traveller:room start"));
  EXPECT_EQ(rooms_built, 2);
  EXPECT_EQ(world.camera(), (Rect{40, 0, 90, 50}));
  // The step that left the hall took the alarm from 3 to 2. The five steps in the garden and the
  // one that returns do not count, as a parked room's time stands still.
  EXPECT_EQ(sleeper.first.remaining(), 2);
}

TEST_F(Rooms, TheSecondViewIsDrawnOnlyWhileItsTargetLives) {
  add("a");
  auto target = std::make_shared<Surface>(Size{8, 8});
  world.views()[1].target = target;
  EXPECT_THAT(step(":draw"), ElementsAre("a:draw", "a:draw"));
  // The view does not keep its target alive, so dropping this last owner is enough to stop the
  // second drawing.
  target.reset();
  EXPECT_THAT(step(":draw"), ElementsAre("a:draw"));
}

}  // namespace
}  // namespace moss
