/*
 * Plays the painting room from the first tap to the finished, animated picture, and checks what
 * reaches the screen, the coins, the events and the saved files. Many tests call
 * go_to(rm_painting) a second time: that loads the page again from storage, so it shows what was
 * really kept. The colour map, the exported image and the pixel counts are separate files, and the
 * tests of PaintingFiles replace one of them by hand before such a reload. Disk writes run on
 * other threads, hence let_the_saves_land before a file is judged.
 */
#include "coloring/coloring_test.hpp"
#include "coloring/frames/frame_keys.hpp"
#include "coloring/screen/coloring_control.hpp"
#include "core/effects/confeti.hpp"
#include "core/hints/hnd.hpp"
#include "core/rooms/room_change.hpp"

namespace moss {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class EveryPage : public ColoringTest, public testing::WithParamInterface<std::string_view> {};

// Half of the regions, rounded down, earns one coin: 14 of 28, or 13 of 27. The rest is painted
// after a reload, so the count of all regions also proves that the first half was restored. The
// room is then entered once more before the total of three coins is checked.
TEST_P(EveryPage, IsPaintedByTapsPaysThreeCoinsAndComesAlive) {
  const std::string name(GetParam());
  open(name);
  const int regions = painting().slots_cnt();
  paint_regions(regions / 2);
  let_the_bar_settle();
  EXPECT_EQ(stored("coins"), 1);

  go_to(rm_painting);
  paint_regions();
  EXPECT_EQ(painting().slots_tap_cnt(), regions);
  // Empties the list of sounds, so that the ones found below belong to the start of the animation.
  take_sounds();
  step_until([&] { return picture().puppet.is_playing("idle"); });
  EXPECT_THAT(take_sounds(),
              testing::IsSupersetOf({picture_folder(name) + "start.ogg", picture_folder(name) + "idle.ogg"}));

  go_to(rm_painting);
  let_the_bar_settle();
  EXPECT_EQ(stored("coins"), 3);
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

// Checks two points for a region: the middle of the cell that the scan chose, and the fingertip of
// the hint. The first must lie over pixels of the region, the second must be taken for the region
// when tapped.
TEST_P(EveryPage, IsHintedAtInsideEachRegion) {
  open(GetParam());
  PictureRenderer hits(picture(), nullptr);
  for (int region = 0; region < painting().slots_cnt(); ++region) {
    SCOPED_TRACE(region);
    const HintSpot spot = the<ColoringHelpMap>().spot_inside(region).value();
    // Adding a half moves from the corner of the cell to its middle: column 10 becomes 10.5 cells,
    // then scaled to picture units.
    const Vec2 scanned = (Vec2{spot.cell} + 0.5) * double{OccupancyGrid::cell_units};
    EXPECT_GT(hits.count_pixels_under(scanned)[region], 0U);
    EXPECT_EQ(picture().region_at(spot.fingertip), region);
  }
}

// The page name becomes the name of the test. GoogleTest accepts only letters, digits and
// underscores there, and no duplicates, which binds the names in coloring_lst as well.
INSTANTIATE_TEST_SUITE_P(Coloring, EveryPage, testing::ValuesIn(coloring_lst),
                         [](const auto& page) { return std::string(page.param); });

using Picture = ColoringTest;

// Far apart in the sky of "dogs".
constexpr Vec2 sky_left{48, 192};
constexpr Vec2 sky_right{696, 288};

// Reads the far end of the sky, near the right edge of the 632 wide export. The export must exist
// and be decodable, or value() fails.
Color exported_sky(const Storage& storage) {
  const Image exported = decode_picture(storage.read(export_path("dogs")).value()).value();
  return ColoringTest::color_at(exported, {620, 10});
}

// The screen and the file are meant to differ for a while: the reveal is still on its way to
// sky_right when the export already holds the full colour there. Painting the same region in a
// second colour leaves the count of painted regions at 1.
TEST_F(Picture, PaintSpreadsFromTheFingerAndIsExportedAtOnce) {
  open();
  tap(sky_left);
  EXPECT_THAT(seen_at(sky_left), LooksLike(orange));
  EXPECT_THAT(seen_at(sky_right), LooksLike(unpainted));

  let_the_saves_land();
  const Image exported = decode_picture(storage().read("./saves/save_dogs.png").value()).value();
  EXPECT_EQ(exported.size, Size(632, 378));
  EXPECT_THAT(color_at(exported, {620, 10}), LooksLike(orange));
  EXPECT_EQ(color_at(exported, {316, 374}), unpainted);
  // Blank paper is exported as an opaque colour, not as a transparent hole.
  EXPECT_EQ(exported.alpha_at({316, 374}), 255);
  EXPECT_EQ(storage().load_map("./saves/dogs.map").value().size(), 128U);

  step(15);
  tap(paint_blob(blue));
  tap(sky_left);
  EXPECT_THAT(seen_at(sky_right), LooksLike(orange));
  // A reveal shows for fourteen frames, so after fifteen steps the new colour has reached the far
  // end.
  step(15);
  EXPECT_THAT(seen_at(sky_right), LooksLike(blue));
  EXPECT_EQ(painting().slots_tap_cnt(), 1);
}

// The export is drawn over the frames after a tap, and the files are written on other threads.
TEST_F(Picture, WhatIsPaintedJustBeforeLeavingIsWhatTheGalleryAndTheWallShow) {
  open();
  tap(sky_left);
  // Leaves without a transition and takes a single step, which gives a postponed export no frames
  // to finish in. Leaving itself has to complete it.
  room_goto_ext(game(), rm_painting_gallery, TransitionMode::none);
  step();
  ASSERT_TRUE(has_export(game(), "dogs"));
  EXPECT_THAT(exported_sky(storage()), LooksLike(orange));

  go_to(rm_painting);
  tap(paint_blob(blue));
  tap(sky_left);
  swap_coloring(game(), 1);
  ASSERT_TRUE(has_export(game(), "dogs"));
  EXPECT_THAT(exported_sky(storage()), LooksLike(blue));

  choose_picture(game(), "dogs");
  go_to(rm_painting);
  // Even with a stored share of 1, the picture no longer counts as finished once its last paint is
  // erased. The colour map then has no entries, rather than entries of the blank colour.
  set_stored("dogs_painted_proc", 1);
  take_eraser();
  tap(sky_left);
  EXPECT_FALSE(is_picture_finished(game(), "dogs"));
  EXPECT_THAT(storage().load_map("./saves/dogs.map").value(), IsEmpty());
}

TEST_F(Picture, ANewTapCompletesTheRevealBeforeIt) {
  options.draw = true;
  open();
  tap(sky_left);
  // No step is given to the first reveal on purpose. Without its completion by this tap, sky_right
  // would still be blank in the next line.
  tap_region(0);
  EXPECT_THAT(seen_at(sky_right), LooksLike(orange));
}

TEST_F(Picture, TapsThatChangeNothingSaveNothing) {
  open();
  tap_region(0);
  // Lets the reveal and whatever else the first tap set off run out before the writes are counted.
  step(seconds(5));
  take_sounds();
  let_the_saves_land();
  const int writes = storage().disk_writes();

  // The same colour on the same region still sounds, but must not write.
  tap_region(0);
  EXPECT_THAT(take_sounds(), ElementsAre("sound/snd_coloring.ogg"));
  // The next three actions make one sound between them, and the write count must stay as it was.
  tap({20, 300});
  take_eraser();
  tap_region(1);
  EXPECT_THAT(take_sounds(), ElementsAre("sound/snd_color_select.ogg"));
  let_the_saves_land();
  EXPECT_EQ(storage().disk_writes(), writes);
}

TEST_F(Picture, OfSeveralFingersInOneStepTheFirstPaints) {
  open();
  // The fingers are put down without a step in between, so that the game meets all five at once.
  for (int finger = 0; finger < 5; ++finger) session().touch_down(finger, spot_of(finger));
  step();
  EXPECT_EQ(painting().slots_tap_cnt(), 1);
}

TEST_F(Picture, StartAndFinishAreReportedOncePerPicture) {
  // The counter is reported with its value before the increase: 4 appears in the event, 5 is
  // stored afterwards.
  set_stored("started_pic_anal_rozukrash", 4);
  // With three coins on record none is left to pay, which keeps coin events out of the list below.
  set_stored("dogs_coins_gived", 3);
  open();
  take_events();
  paint_regions();
  take_eraser();
  tap_region(0);
  go_to(rm_painting);
  // The reloaded screen starts with a colour, not the eraser, so this completes the picture a
  // second time. Neither the start nor the finish may be reported again.
  tap_region(0);
  EXPECT_THAT(take_events("coloring"),
              ElementsAre("other ~coloring start dogs 1", "other ~coloring start_picture 4 1",
                          "other ~coloring full_finish dogs 1", "other ~coloring clean dogs 1",
                          "other ~coloring enter dogs 1"));
  EXPECT_EQ(stored("started_pic_anal_rozukrash"), 5);
}

TEST_F(Picture, ComesAliveWithConfettiOnceAndStopsWhenErased) {
  set_stored("btn_confeti_dogs", 1);
  open();
  const auto plays = [&] { return picture().puppet.speed > 0; };
  paint_regions();
  take_eraser();
  tap(sky_left);
  // Three seconds are longer than the 2.5 after which a complete picture starts to play, so a
  // start that was not called off would show.
  step(seconds(3));
  EXPECT_FALSE(plays()) << "an erase calls off the start";

  tap(paint_blob(blue));
  // The finger stays down while waiting: the 2.5 seconds run from the press, not from the release.
  touch_down(sky_left);
  EXPECT_EQ(step_until(plays), seconds(2.5));
  EXPECT_EQ(count<Confeti>(), 7);
  touch_up();

  go_to(rm_painting);
  // On return a complete picture plays within 15 steps, without the wait and without confetti.
  step_until(plays, 15);
  EXPECT_EQ(count<Confeti>(), 0);
  step(40);
  // The sky was blue and the fresh screen paints orange, so this is a real change that gets saved.
  // The animation must not jump back to its first frame.
  tap(sky_left);
  EXPECT_GE(picture().puppet.frame(), 40) << "a save leaves the animation where it is";
  take_eraser();
  // Erasing stops the animation, rewinds it to frame 0 and ends the start sound.
  tap(sky_left);
  EXPECT_FALSE(plays());
  EXPECT_EQ(picture().puppet.frame(), 0);
  EXPECT_FALSE(world().find<Fsnd>([](const Fsnd& sound) { return sound.name.ends_with("start.ogg"); }));
}

TEST_F(Picture, AnIdlePlayerIsShownTheFirstBlankRegion) {
  open();
  const auto hand_shows = [&] { return count<Hnd>() > 0; };
  // Paints region 0 and holds the finger there, so region 1 becomes the first blank one. The eight
  // seconds count from this press.
  touch_down(spot_of(0));
  EXPECT_EQ(step_until(hand_shows), seconds(8));
  touch_up();
  EXPECT_GT(picture().effects().shown().col_mix[1], 0);
  const Size cell = the<ColoringHelpMap>().spot_inside(1).value().cell;
  // The hand starts at the corner of the cell, 20 lower: a cell with y = 50 gives 8 * 50 + 20 =
  // 420. It is never lower than 137 above the bottom of the view.
  EXPECT_EQ(the<Hnd>().start_position(),
            Vec2(8 * cell.x, std::min(8.0 * cell.y + 20, game().view.view_y_2 - 137)));
  EXPECT_EQ(the<Hnd>().position() + the<Hnd>().reach, spot_of(1));

  step_until(std::not_fn(hand_shows));
  step_until(hand_shows, seconds(10));
  // Paint on a region other than the hinted one also removes the hand and the pulse.
  tap_region(5);
  EXPECT_FALSE(hand_shows());
  EXPECT_EQ(picture().effects().shown().col_mix[1], 0);
}

TEST_F(Picture, TheEraserIsHintedOnlyAtPaint) {
  open();
  // With nothing painted there is nothing to erase, so the idle time passes without a hand.
  take_eraser();
  step(seconds(8));
  EXPECT_EQ(count<Hnd>(), 0);

  tap(paint_blob(blue));
  tap_region(3);
  take_eraser();
  step(seconds(8));
  EXPECT_EQ(count<Hnd>(), 1);
  EXPECT_EQ(picture().effects().shown().col_mix[3], 1) << "no pulse";
}

using PaintingFiles = ColoringTest;

TEST_F(PaintingFiles, UselessPixelCountsAreCountedAgain) {
  constexpr std::string_view path = "./saves/dogspix_cnt";
  open();
  const std::string counted = storage().read(path).value();
  // 512 bytes are 128 counts of four bytes.
  ASSERT_EQ(counted.size(), 512U);

  // Sets the first count to zero, which makes a file of the right length useless too.
  const std::string lacking_one = std::string(4, '\0') + counted.substr(4);
  for (const std::string& bytes : {std::string(), counted.substr(0, 511), lacking_one}) {
    storage().write(path, bytes);
    go_to(rm_painting);
    EXPECT_EQ(storage().read(path), counted);
  }

  // The length is passed because the text contains zero bytes. The lowest byte comes first: 0x10 +
  // 0x01 * 256 = 272. A plausible file is kept as it is, even if a new count would differ.
  const std::string sound = std::string("\x10\x01\0\0", 4) + counted.substr(4);
  storage().write(path, sound);
  go_to(rm_painting);
  EXPECT_EQ(storage().read(path), sound);
  EXPECT_EQ(read_pixel_counts(game(), "dogs", {}).value()[0], 272U);
}

TEST_F(PaintingFiles, AnUnreadableColourMapIsKept) {
  // Written straight into the folder before the launch, so the first load already meets the broken
  // files.
  storage_folder().write("saves/dogs.map", "scribble");
  storage_folder().write("saves/progress.data", "scribble");
  open();
  tap_region(0);
  EXPECT_EQ(storage().read("./saves/dogs.map.damaged"), "scribble");
  go_to(rm_painting);
  EXPECT_EQ(painting().slots_tap_cnt(), 1);
  EXPECT_EQ(storage().load_map("saves/progress.data"), (ValueMap{{"dogs", 0.0}}));
}

TEST_F(PaintingFiles, StrangeEntriesCountForNothing) {
  launch_bare();
  // Only the first entry counts: the others are a text, a negative number, a number far too large,
  // and a region that this page lacks. The number 255 reads as red.
  storage().save_map("./saves/dogs.map",
                     {{"0", 255.0}, {"1", "red"}, {"2", -1.0}, {"3", 1e30}, {"100", 255.0}});
  go_to(rm_painting);
  EXPECT_EQ(painting().slots_tap_cnt(), 1);
  tap_region(1);
  // Region 100 is ignored on the page, yet its entry survives the save that the tap caused.
  EXPECT_EQ(read_colors(game(), "dogs")[100], colors::red);
}

// A game that ends between the two saves of a tap leaves its export a tap behind the colour map.
TEST_F(PaintingFiles, AnExportThatIsNotOfTheColourMapIsDrawnAgainAtLoad) {
  open();
  tap(sky_left);
  let_the_saves_land();
  // Changes the colour map alone, so that the export on disk still shows the orange sky.
  RegionColors colors = painting().colors();
  colors[picture().region_at(sky_left).value()] = blue;
  write_colors(game(), "dogs", colors);
  go_to(rm_painting);
  let_the_saves_land();
  EXPECT_THAT(exported_sky(storage()), LooksLike(blue));

  // A readable map without paint means a blank page, so the old export is removed.
  colors.fill(unpainted);
  write_colors(game(), "dogs", colors);
  go_to(rm_painting);
  EXPECT_FALSE(has_export(game(), "dogs"));

  tap(sky_left);
  let_the_saves_land();
  // A map that cannot be read proves nothing about the page, so the export has to stay.
  storage().write(colors_path("dogs"), "scribble");
  go_to(rm_painting);
  EXPECT_TRUE(has_export(game(), "dogs")) << "all that is left of the painting";
}

TEST_F(PaintingFiles, AStoredNameThatIsNoPictureOpensTheDefaultOne) {
  // The name does not stand in the list of pictures. No asset may be looked up under it, hence the
  // check for missing ones.
  open("../setting");
  EXPECT_EQ(picture().numb, "dogs");
  EXPECT_THAT(game().missing_assets, IsEmpty());
}

TEST_F(Picture, WithoutRegionsLeadsBackToTheMenu) {
  launch_bare();
  // Builds the picture by hand around a skeleton that yields no regions. Loading it must log the
  // failure and lead to the menu instead of leaving an empty page.
  world()
      .create<ColoringPicture>({0, 0}, 1, PictureMaterials{"dogs", sprite_asset(game(), "skeleton_fake")})
      .load();
  EXPECT_THAT(take_log(), Contains(testing::HasSubstr("cannot be listed")));
  wait_for_room(rm_menu);
}

}  // namespace
}  // namespace moss
