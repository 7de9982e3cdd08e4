/*
 * Plays the house: scrolling the view, tapping furniture and buttons, carrying the pet to a place,
 * and reading its needs from the bubble and the gauges. Each House, Bubble and Indicator test
 * starts with enter_house(), which sets the pet's needs and tutorial progress, and many then use
 * look_at() to bring a place into view. Touch positions are given in house coordinates, so a point
 * beside the view's edge is built from the camera's or the view's current x.
 */
#include "core/dialogs/dlg.hpp"
#include "core/hints/help_arrow.hpp"
#include "core/hints/hnd.hpp"
#include "pet_home/actions/action_buttons.hpp"
#include "pet_home/fridge_visit.hpp"
#include "pet_home/house/tv_house.hpp"
#include "pet_home/house_fixture.hpp"
#include "pet_home/hud/char_indicator.hpp"
#include "pet_home/hud/house_buttons.hpp"
#include "pet_home/hud/need_buble.hpp"
#include "services/ads/win_end.hpp"

namespace moss {
namespace {

using namespace testing;

constexpr Vec2 bare_wall{500, 30};
// In house coordinates: with the view's left edge at 3100, the door is 432 from that edge.
constexpr Vec2 fridge_door{3532, 150};

using House = HouseTest;

TEST_F(House, AFlickThrowsTheViewFartherThanALongPressAndAPressStopsIt) {
  // Returns how far the view runs on after the release. The finger first rests for the given
  // steps, then pulls 200 to the left in four moves; the position is noted before the lift, so the
  // pull itself is not counted.
  const auto coast_after_resting = [&](int steps) {
    enter_house();
    touch_down(bare_wall);
    step(steps);
    for (int i = 1; i <= 4; ++i) touch_move(bare_wall - Vec2{50 * i, 0});
    const double released_at = camera().x;
    touch_up();
    step(seconds(5));
    EXPECT_FALSE(camera().has_moved());
    return camera().x - released_at;
  };
  const double unboosted = coast_after_resting(10);
  EXPECT_GT(unboosted, 50);
  // Without the rest before it, the same pull carries the view five times as far.
  EXPECT_NEAR(coast_after_resting(0), 5 * unboosted, 1);

  enter_house();
  drag(bare_wall, bare_wall - Vec2{200, 0}, 3);
  step(2);
  // The view is still running, so the press is placed relative to where the camera is now. Twenty
  // more steps may then move it by less than 50.
  touch_down({camera().x + 500, 30});
  const double stopped = camera().x;
  step(20);
  EXPECT_NEAR(camera().x, stopped, 50);
}

// A busy phone hands over a finger's moves together with its release, between two steps.
TEST_F(House, ASwipeMovesTheViewAsFarHoweverFewStepsSeeIt) {
  // The same eight moves in three timings: a step after each move, no step until the finger has
  // lifted, or a single step between the last move and the lift.
  enum class Seen { every_move, moves_and_release_at_once, one_held_step };
  const auto swipe = [&](double across, Seen seen) {
    enter_house();
    look_at(2000);
    const double left_edge = camera().x;
    // Centres the swipe in the view. For 400 across, it starts 200 left of the middle and ends 200
    // right of it, so both directions stay on the screen.
    const Vec2 from{left_edge + game().view.game_width / 2 - across / 2, bare_wall.y};
    // Speaks to session() and input() directly and steps by hand, so that the test alone decides
    // which touches share a step.
    session().touch_down(0, from);
    step();
    for (int i = 1; i <= 8; ++i) {
      session().touch_move(0, from + Vec2{across * i / 8, 0});
      if (seen == Seen::every_move) step();
    }
    if (seen == Seen::one_held_step) step();
    input().touch_up(0);
    step(seconds(5));
    EXPECT_FALSE(camera().has_moved());
    return camera().x - left_edge;
  };

  for (const double across : {-400.0, 400.0, -160.0, 160.0}) {
    const double spread = swipe(across, Seen::every_move);
    // The view moves against the finger, hence the minus sign, and farther than the finger did: a
    // swipe of -400 has to shift it by more than 400.
    EXPECT_GT(-spread / across, 1) << across;
    for (const Seen seen : {Seen::moves_and_release_at_once, Seen::one_held_step}) {
      // The other timings may differ by a quarter from the stepwise swipe. If that one shifted the
      // view by 600, they would have to land between 450 and 750.
      EXPECT_THAT(swipe(across, seen) / spread, AllOf(Gt(0.75), Lt(1.25)))
          << across << (seen == Seen::one_held_step ? " held for a step" : " released at once");
    }
  }

  // A tap stays one, also when its slight wobble comes with its release.
  for (const Vec2 wobble : {Vec2{0, 0}, Vec2{20, 10}}) {
    enter_house();
    look_at(3100);
    session().touch_down(0, fridge_door);
    step();
    session().touch_move(0, fridge_door + wobble);
    input().touch_up(0);
    wait_for_room(rm_house_fridge);
  }
}

TEST_F(House, TheViewStaysInsideAndTheButtonsInItsCorners) {
  for (const Size size : {Size{1024, 768}, Size{2600, 1000}}) {
    options.size = size;
    enter_house();
    // A reference, so each drag below starts from the view's present edge and not from where it
    // was on entering.
    const ViewFields& view = game().view;
    EXPECT_GE(view.view_x, house_left);
    // Twelve flicks of 700 are meant to push the view against the right wall, where it must stop
    // exactly.
    for (int flick = 0; flick < 12; ++flick) {
      drag({view.view_x + 900, 30}, {view.view_x + 200, 30}, 3);
      step(15);
    }
    EXPECT_NEAR(view.view_x_2, house_right, 0.001);
    EXPECT_EQ(the<BtnHome>().position(), view.top_right_button());
    EXPECT_EQ(the<BtnShopHouse>().position(), view.top_left_button());
  }
}

TEST_F(House, OnlyAShortStillTapOnTheFridgeItselfOpensIt) {
  enter_house({.dirt = full});
  look_at(3100);

  // Three attempts that must fail: a press held for a second, a press that slides 40 down, and a
  // tap while a dialog is open.
  touch_down(fridge_door);
  step(seconds(1));
  touch_up();
  drag(fridge_door, fridge_door + Vec2{0, 40}, 2);
  Dlg& dialog = *ins_dlg(game(), "no_inet");
  tap(fridge_door);
  dialog.destroy();
  step();
  ASSERT_EQ(room(), rm_house);

  tap(fridge_door);
  wait_for_room(rm_house_fridge);
  EXPECT_EQ(game().fields<FridgeVisit>().ev_fridge_open_from, "fridge_tap");
  EXPECT_TRUE(game().fields<FridgeVisit>().locked_kitchen_btn);
  go_to(rm_house);
  // The way back does not restore the view at 3100: it puts the left edge at 3000 and the pet 500
  // to the right of it.
  EXPECT_EQ(camera().x, 3000);
  EXPECT_EQ(pet().x, 3500);
}

TEST_F(House, AFridgeTapLandsWhereTheLiftingFingerWas) {
  enter_house();
  look_at(3100);
  const Vec2 above_door{fridge_door.x, 30};

  // The finger that lifts first is above the door, and the one on the door lifts after it. Neither
  // lift opens the fridge.
  touch_down(fridge_door, 0);
  touch_down(above_door, 1);
  touch_up(1);
  touch_up(0);
  step();
  ASSERT_EQ(room(), rm_house);

  // Now the second finger is the one on the door, and its lift opens the fridge although the first
  // is still down.
  touch_down(above_door, 0);
  touch_down(fridge_door, 1);
  touch_up(1);
  wait_for_room(rm_house_fridge);
}

TEST_F(House, TheTvWakesAfterTheTutorialAndItsWayBackKeepsTheView) {
  // Four steps leave "5_sleep" undone, and with it the television stays at frame 100 and its
  // button leads nowhere.
  enter_house({}, 4);
  look_at(1700);
  auto& hotspot = the<BtnTvEnterMgs>();
  tap_button(hotspot);
  step(seconds(1));
  ASSERT_EQ(room(), rm_house);
  EXPECT_EQ(the<TvHouse>().puppet.frame(), 100);

  // Set while the house is open: the television has to notice it within ten seconds, without a new
  // visit.
  set_stored("tutor_checkpoint_5_sleep", 1);
  step_until([&] { return the<TvHouse>().puppet.frame() != 100; }, seconds(10));
  tap_button(hotspot);
  wait_for_room(rm_select_mini_game);
  go_to(rm_house);
  EXPECT_EQ(camera().x, 1700);
}

TEST_F(House, TheCornerButtonsLeadToTheShopAndThroughOneCurtainHome) {
  enter_house();
  tap_button(the<BtnShopHouse>());
  wait_for_room(rm_dlg);
  EXPECT_EQ(the<Dlg>().name, "shop");
  EXPECT_EQ(game().globals.anal_shop_source, "game");

  go_to(rm_house);
  // The second press comes while the curtain of the first is at work and must not add another.
  press_key(Key::back);
  press_key(Key::back);
  EXPECT_EQ(count<WinEnd>(), 1);
  wait_for_room(rm_menu);
}

TEST_F(House, AFingerThatWobblesOnAButtonTapsItAndOneThatDragsOnScrolls) {
  // Functions instead of references, because every round enters the house anew and the buttons of
  // the round before are gone by then.
  const std::vector<std::function<Btn&()>> buttons{
      [&]() -> Btn& { return the<BtnHome>(); }, [&]() -> Btn& { return the<BtnShopHouse>(); },
      [&]() -> Btn& { return the<CharIndicator>(); }, [&]() -> Btn& { return the<BtnTvEnterMgs>(); },
      [&]() -> Btn& { return the<BtnGotorace>(); }};
  // Near its top left corner, clear of the skating pet in front of the television.
  const auto press_and_move = [&](Btn& button, const std::vector<Vec2>& moves) {
    const Vec2 press = button.bbox().top_left() + Vec2{20, 20};
    touch_down(press);
    for (const Vec2 move : moves) touch_move(press + move);
    touch_up();
    return button.is_animating();
  };

  // The skate leaves the race button beside the pet, in view of the television.
  for (const auto& button : buttons) {
    enter_house({.boredom = 9000}, whole_tutorial, CharStatus::skate);
    step(10);
    double left_edge = camera().x;
    // The finger ends just 10 from where it pressed, but it had been 60 away. The farthest point
    // decides, so this is a scroll and no tap.
    EXPECT_FALSE(press_and_move(button(), {{-20, 0}, {-40, 0}, {-60, 0}, {-10, 0}})) << button().type_name();
    EXPECT_NE(camera().x, left_edge);

    // Lets the view come to rest, or its leftover motion would be taken for scrolling in the next
    // check.
    step(seconds(3));
    left_edge = camera().x;
    // No move here goes farther than about 29 from the press, so the button is tapped and the view
    // does not move at all.
    EXPECT_TRUE(press_and_move(button(), {{0.001, 0}, {12, -8}, {-20, 10}, {-29, 0}, {3, 2}}))
        << button().type_name();
    EXPECT_EQ(camera().x, left_edge);
  }
}

TEST_F(House, FurnitureGlowsOnlyForAHeldPetThatItWouldTake) {
  using enum Furniture;
  const std::pair<Needs, std::vector<Furniture>> cases[]{
      {{}, {bed, pool, big_ball, skate, trampoline, table, fridge, toilet, bath}},
      {{.hunger = full}, {pool, big_ball, skate, trampoline, table, fridge}},
      {{.toilet = full}, {fridge, toilet}},
      {{.boredom = full}, {pool, big_ball, skate, trampoline, fridge}},
  };
  // The pet is held near the right edge of the view, which makes the view scroll on past the
  // furniture. Each piece is noted when it first glows, so the comparison covers the order along
  // the house as well as the choice. With a full toilet need, for example, just the fridge and
  // then the toilet may light up.
  for (const auto& [needs, expected] : cases) {
    enter_house(needs);
    EXPECT_FALSE(target(bed).near_dnd());
    pick_up();
    touch_move({game().view.view_x + 850, 100});  // As high as it goes.
    std::vector<Furniture> glowed;
    step_until([&] {
      for (const DecorForDnd& piece : world().all<DecorForDnd>()) {
        // A piece glows for many steps in a row; the count keeps it from being listed again.
        if (piece.near_dnd() && std::ranges::count(glowed, piece.furniture()) == 0) {
          glowed.push_back(piece.furniture());
        }
      }
      return pet().x > 5500;
    });
    EXPECT_EQ(glowed, expected);
  }
}

TEST_F(House, EachPieceTakesThePetOverItsOwnPicture) {
  enter_house();
  for (const DecorForDnd& piece : world().all<DecorForDnd>()) {
    EXPECT_EQ(piece.zone(), piece.sprite()->bounds().moved(piece.position())) << piece.type_name();
  }
}

TEST_F(House, TheTrampolineSinksWhollyInSightOnEveryScreen) {
  // From the tallest view to the widest.
  for (const Size size : {Size{512, 400}, Size{640, 480}, Size{640, 360}, Size{800, 360}, Size{720, 288}}) {
    options.size = size;
    enter_house({.boredom = full});
    DecorForDnd& trampoline = target(Furniture::trampoline);
    look_at(trampoline.x - game().view.game_width / 2);
    carry_to({trampoline.x, 330});  // As high as it goes, clear of the trampoline's picture.
    ASSERT_TRUE(trampoline.near_dnd());

    // What the trampoline adds to the screen, below the pet and clear of its neighbours.
    const Image shown = screenshot();
    // No step may come between the two pictures. Then the trampoline is the one thing that
    // differs, and whatever changes belongs to it.
    trampoline.visible = false;
    const Image hidden = screenshot();
    const Screen& screen = game().screen;
    const Size from{screen.to_window({trampoline.x - 100, pet().bbox().bottom + 20})};
    const int right = static_cast<int>(screen.to_window({trampoline.x + 100, 0}).x);
    // Stays at -1 if nothing differs, which fails the first check below. Rows are scanned
    // downwards, so the last assignment holds the lowest one.
    int lowest_row = -1;
    for (int row = from.y; row < shown.size.y; ++row) {
      for (int column = from.x; column < right; ++column) {
        const std::size_t at = shown.offset({column, row});
        const auto differs = [&](int channel) {
          // Differences of up to 4 in a colour channel are ignored.
          return std::abs(shown.bytes[at + channel] - hidden.bytes[at + channel]) > 4;
        };
        if (differs(0) || differs(1) || differs(2)) lowest_row = row;
      }
    }
    const double sunk_to = screen.to_window({trampoline.x, trampoline.y + 165 * trampoline.cpd_get()}).y;
    EXPECT_GT(lowest_row, sunk_to) << size.x << " x " << size.y;
    // A change in the very last row would mean that the screen's edge cuts the trampoline off.
    EXPECT_LT(lowest_row, shown.size.y - 1) << size.x << " x " << size.y;
  }
}

TEST_F(House, OfTwoPiecesUnderThePetOnlyOneTakesIt) {
  enter_house();
  carry_to({1700, 450});
  ASSERT_TRUE(target(Furniture::pool).near_dnd() && target(Furniture::big_ball).near_dnd());
  // Empties both records, so that the checks below see just what the release caused.
  take_events();
  take_log();
  touch_up();
  EXPECT_EQ(pet().status, CharStatus::big_ball);
  EXPECT_THAT(take_events("start"), SizeIs(1));
  EXPECT_THAT(take_log(), IsSupersetOf({"SLEEP", "TRAMPOLINO", "IN_FRIDGE", "WASH"}));

  carry_to({3365, 450});
  // Again two pieces glow at once. The table wins, as the kitchen opens and not the fridge.
  ASSERT_TRUE(target(Furniture::table).near_dnd() && target(Furniture::fridge).near_dnd());
  touch_up();
  wait_for_room(rm_house_kitchen);
  go_to(rm_house);
  EXPECT_EQ(camera().x, 2500);
  EXPECT_EQ(pet().x, 3000);
}

using Bubble = HouseTest;

TEST_F(Bubble, ComesWithTheWantAndGoesWhileThePetIsHeld) {
  // Starts 15 below full, so the bubble is not there yet and the want arises while the test
  // watches.
  enter_house({.toilet = full - 15});
  auto& bubble = the<NeedBubleVis>();
  EXPECT_FALSE(bubble.sprite());
  EXPECT_FALSE(the<NeedBuble>().mt_enable);

  step_until([&] { return bubble.puppet.is_playing("need_babling_idle"); });
  EXPECT_EQ(bubble.puppet.skin(), "toilet");
  EXPECT_EQ(bubble.sprite(), game().sprites.find("spr_need_buble"));

  pick_up();
  step(seconds(1));
  EXPECT_FALSE(bubble.sprite());
  touch_up();
  step_until([&] { return bubble.puppet.is_playing("need_appears"); });
}

TEST_F(Bubble, ATapPansToTheFurnitureAndHangsAPassingArrowOverIt) {
  enter_house({.dirt = full});
  tap(the<NeedBuble>());
  step_until([&] {
    // Checked at every step of the pan: the view may go at most 90 to the right in one step, with
    // a little slack for rounding.
    EXPECT_LE(camera().x - camera().previous_position().x, 90.001);
    return !camera().has_moved();
  });
  EXPECT_NEAR(game().view.rect().centre().x, target(Furniture::bath).x, 10);
  EXPECT_EQ(the<HelpArrow>().x, target(Furniture::bath).x);
  step(seconds(3));
  EXPECT_EQ(count<HelpArrow>(), 0);
}

TEST_F(Bubble, InTheTutorialItIsASignAndTheArrowLeadsTheWay) {
  enter_house({}, 0);
  EXPECT_EQ(the<NeedBubleVis>().sprite(), game().sprites.find("spr_need_buble_tabl"));
  auto& arrow = the<HelpArrow>();
  // Part of the arrow can lie outside the view, so the tap goes to the middle of the part that is
  // inside.
  tap(arrow.bbox().cropped(game().view.rect()).centre());
  step(seconds(4));
  EXPECT_NEAR(game().view.rect().centre().x, target(Furniture::table).x, 10);

  wait_for_status(CharStatus::idle);
  tap(arrow);
  // With the table already in view, a tap on the arrow brings up the hand, and its movement ends
  // where the arrow started.
  EXPECT_EQ(the<Hnd>().end_point, arrow.start_position());
}

using Indicator = HouseTest;

TEST_F(Indicator, AGaugeMeasuresFromABaselineThatSinksFasterDuringItsAction) {
  enter_house({.hunger = 6000, .dirt = 9000}, whole_tutorial, CharStatus::wash);
  EXPECT_NEAR(the<CharIndicator>().procents.hunger, 0.6, 0.01);
  for (const char* key : {"hunger_start_val", "dirt_start_val", "toilet_start_val"}) set_stored(key, 2000);
  step(50);
  EXPECT_EQ(stored("hunger_start_val"), 2000);
  // Over 50 steps, the baseline of the need being served falls to 2000 * 0.99^50, about 1210,
  // while that of the toilet falls to about 1902. Hunger's stays at 2000.
  EXPECT_NEAR(*stored("dirt_start_val"), 2000 * std::pow(0.99, 50), 0.01);
  EXPECT_NEAR(*stored("toilet_start_val"), 2000 * std::pow(0.999, 50), 0.01);
  // The gauge now measures from the baseline: (6000 - 2000) / (10000 - 2000) = 0.5, where it was
  // 0.6 before.
  EXPECT_NEAR(the<CharIndicator>().procents.hunger, 0.5, 0.01);
}

TEST_F(Indicator, ATapSlidesThePanelOutAndAnotherBack) {
  enter_house();
  auto& indicator = the<CharIndicator>();
  // Samples one byte of one pixel, where the last gauge lies when the panel is out and the floor
  // shows when it is in. The second of waiting lets the slide finish.
  const auto picture_at_last_gauge = [&] {
    step(seconds(1));
    const Image image = screenshot();
    return image.bytes[image.offset(Size(game().screen.to_window(indicator.position() + Vec2{292, 12})))];
  };
  const auto floor = picture_at_last_gauge();
  tap_button(indicator);
  EXPECT_NE(picture_at_last_gauge(), floor);
  tap_button(indicator);
  EXPECT_EQ(picture_at_last_gauge(), floor);
}

TEST(NeedFraction, SurvivesAMaximumThatIsNotAboveTheBaseline) {
  // Three equal values would make a plain quotient 0 / 0, yet a full gauge is expected. A need
  // below both other values gives an empty one.
  EXPECT_EQ(need_fraction(1500, 1500, 1500), 1);
  EXPECT_EQ(need_fraction(900, 1500, 1000), 0);
  EXPECT_EQ(need_fraction(500, 1000, 2000), 0);
}

}  // namespace
}  // namespace moss
