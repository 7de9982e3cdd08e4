/*
 * Checks the baking of a small project: what is baked again after a change, what happens to
 * outputs whose source moves or goes, and how errors are reported. Nearly every step calls bake()
 * or errors(), and both run a whole bake, so each expectation also sets the ledger for the next
 * one.
 */
#include "bake/baking.hpp"

namespace moss {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST_F(Baking, OnlyWhatAChangeReachesIsBakedAgain) {
  write_sheet("style.svg", "");
  write_sheet("a.svg", square("a.png"), R"(data-uses="style.svg")");
  write_sheet("b.svg", square("b.png"));
  project_.write("data/tuning.csv", "a,1");
  // Two sheets and the table make three; style.svg is a file too, but does not add to the count.
  EXPECT_EQ(bake().sources_baked, 3);
  EXPECT_EQ(read_file(packaged("tuning.csv")), "a,1");
  EXPECT_EQ(bake().sources_baked, 0);

  // The style reaches a.svg through data-uses, so only that sheet is baked again.
  write_sheet("style.svg", "<defs/>");
  EXPECT_EQ(bake().sources_baked, 1);
  project_.write("build/data/b.png", "damaged");
  EXPECT_EQ(bake().sources_baked, 1);
  // A change in the sheet baker's own code reaches both sheets but not the table.
  project_.write("tools/bake/sheet/bake_sheet.cpp", "changed");
  EXPECT_EQ(bake().sources_baked, 2);
  // A ledger that cannot be read counts as none, so all three are baked.
  project_.write("build/bake-cache/ledger.json", "{");
  EXPECT_EQ(bake().sources_baked, 3);

  const TempFolder elsewhere;
  fs::copy(project_.path(), elsewhere.path(), fs::copy_options::recursive);
  // The copy brings its ledger along and has nothing to bake, so the ledger must not depend on
  // where the project lies.
  EXPECT_EQ(bake_project({elsewhere.path(), elsewhere.path() / "build"}).sources_baked, 0);
}

TEST_F(Baking, OutputsFollowTheirSources) {
  write_sheet("a.svg", square("moves.png") + square("goes.png"));
  ASSERT_EQ(errors(), "");
  write_sheet("b.svg", square("moves.png", "lime"));
  EXPECT_EQ(errors(), "art/b.svg: makes moves.png, and so does art/a.svg");

  // With a.svg gone, moves.png belongs to b.svg and turns lime, while goes.png has no source left
  // and is removed.
  fs::remove(project_.path() / "art/a.svg");
  EXPECT_EQ(errors(), "");
  EXPECT_EQ(color_at(image("moves.png"), {9, 9}), colors::lime);
  EXPECT_FALSE(fs::exists(packaged("goes.png")));
}

TEST_F(Baking, AFailingSourceKeepsFailingAndHoldsUpNoOther) {
  project_.write("data/a.json", "[1]");
  ASSERT_EQ(errors(), "");
  project_.write("data/a.json", "[1");
  write_sheet("b.svg", square("b.png"));
  EXPECT_THAT(errors(), HasSubstr("data/a.json: "));
  // The second bake must fail as well, although the file has not changed since the first.
  EXPECT_THAT(errors(), HasSubstr("data/a.json: "));
  // The last good output stays in the package while its source is broken.
  EXPECT_EQ(read_file(packaged("a.json")), "[1]");
  EXPECT_TRUE(fs::exists(packaged("b.png")));
}

TEST_F(Baking, AnUnchangedSkeletonFailsWhenItsPictureOrPartGoes) {
  write_sheet("pot.svg", square("pot/lid.png"));
  project_.write("data/pot.json", R"({"include": ["lid.part.json"], "bones": [{"name": "pot"}]})");
  project_.write("data/lid.part.json", R"({"slots": [{"name": "lid", "parent": "pot", "show": "pot/lid"}]})");
  ASSERT_EQ(errors(), "");
  write_sheet("pot.svg", "");
  EXPECT_EQ(errors(), "data/pot.json: no sheet draws pot/lid.png");
  fs::remove(project_.path() / "data/lid.part.json");
  EXPECT_THAT(errors(), HasSubstr("file \"lid.part.json\": not found"));
}

TEST_F(Baking, NeverBakesOverTheSources) {
  project_.write("data/tuning.csv", "a,1");
  // The build folder is the project folder itself here, so the output in its data folder would
  // land on the sources.
  EXPECT_THROW(bake_project({project_.path(), project_.path() / "."}), std::runtime_error);
}

}  // namespace
}  // namespace moss
