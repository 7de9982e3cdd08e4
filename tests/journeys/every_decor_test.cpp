#include "pet_home/decor_fixture.hpp"

namespace moss {
namespace {

using testing::IsEmpty;

class EveryDecor : public DecorTest {
 public:
  /// Round after round: taps each decor once, lets them all finish, and restarts. The last tap of each leads
  /// back into its first state.
  void tap_through(std::vector<const DecorKind*> kinds, bool xmas) {
    for (std::size_t round = 0; !kinds.empty(); ++round) {
      const auto state_of = [&](const DecorKind* kind) { return kind->cycle[round % kind->cycle.size()]; };
      for (const DecorKind* kind : kinds) tap_into(*kind, state_of(kind));
      for (const DecorKind* kind : kinds) wait_for(kind->name);
      EXPECT_THAT(game().missing_assets, IsEmpty());

      come_back(xmas);
      for (const DecorKind* kind : kinds) expect_restored(*kind, state_of(kind));
      std::erase_if(kinds, [&](const DecorKind* kind) { return round == kind->cycle.size(); });
    }
  }

 private:
  void tap_into(const DecorKind& kind, const DecorState& state) {
    SCOPED_TRACE(std::string(kind.name) + " into " + std::string(state.animation));
    EXPECT_GE(free_points<InteracParent>(decor(kind.name)).size(), 50U) << "too small for a child's finger";

    const Vec2 point = reach(kind.name);
    take_sounds();
    tap(point);
    EXPECT_EQ(stored_text(kind.settings_key), state.animation);
    EXPECT_EQ(shown(kind.name), state.animation);
    if (!state.sound.empty()) {
      EXPECT_THAT(take_sounds(), testing::Contains(kind.sound_file(state.sound)));
    }
  }

  void expect_restored(const DecorKind& kind, const DecorState& state) {
    SCOPED_TRACE(std::string(kind.name) + " back in " + std::string(state.animation));
    const Puppet& puppet = decor(kind.name).puppet;
    const bool moves = !state.idle.empty() || kind.traits.rule == DecorRule::christmas_tree;
    EXPECT_EQ(puppet.animation(), state.idle.empty() ? state.animation : state.idle);
    EXPECT_EQ(puppet.speed, moves ? 1 : 0);
    if (!moves) {
      EXPECT_EQ(puppet.frame(), state.animation == "sauses_move_4" ? 0 : puppet.frame_count());
    }
  }
};

TEST_F(EveryDecor, IsTappedThroughItsCycleAndFoundAgainAfterEachRestart) {
  enter_house();
  std::vector<const DecorKind*> kinds;
  for (const InteracParent& one : world().all<InteracParent>()) kinds.push_back(&one.kind);
  EXPECT_EQ(kinds.size(), 23U);
  tap_through(kinds, false);

  come_back(true);
  tap_through({&decor_kind("Xmas")}, true);
}

}  // namespace
}  // namespace moss
