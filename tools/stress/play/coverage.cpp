/*
 * Compares the names present after a step with those present after the step before, heading by
 * heading, and counts in the journal those that have just appeared. A name that stays is counted
 * once, and again only after a step without it. The totals of steps go out in the destructor, so
 * the journal must outlive this object.
 */
#include "stress/play/coverage.hpp"

#include <array>

#include "core/dialogs/dlg.hpp"
#include "pet_home/pet/green_character.hpp"

namespace moss {
namespace {

// Indexed by the number of the pet's status, so the order here must follow that enum; at() throws
// past the end.
constexpr std::array status_names{"idle",     "walk_left", "walk_right", "held",       "sleep", "trampoline",
                                  "big_ball", "pool",      "skate",      "in_kitchen", "wash",  "toilet"};

}  // namespace

Coverage::~Coverage() {
  journal_.count("steps", "all", steps_);
  journal_.count("steps", "drawn", drawn_steps_);
}

void Coverage::observe(const Game& game) {
  ++steps_;
  if (game.screen.shown) ++drawn_steps_;

  std::set<std::string> dialogs;
  std::set<std::string> statuses;
  std::set<std::string> touched;
  for (const Dlg& dialog : game.world.all<Dlg>()) dialogs.insert(dialog.name);
  for (const GreenCharacter& pet : game.world.all<GreenCharacter>()) {
    statuses.insert(status_names.at(static_cast<std::size_t>(pet.status)));
  }
  for (const MtObj& object : game.world.all<MtObj>()) {
    if (object.mt_devId_p != MtObj::no_touch) touched.insert(object.type_name());
  }
  count_new("rooms", {std::string(game.world.room().name)});
  count_new("dialogs", std::move(dialogs));
  count_new("pet", std::move(statuses));
  count_new("touched", std::move(touched));
}

void Coverage::count_new(std::string_view heading, std::set<std::string> present) {
  std::set<std::string>& before = previous_[heading];
  for (const std::string& name : present) {
    if (!before.contains(name)) journal_.count(heading, name);
  }
  before = std::move(present);
}

}  // namespace moss
