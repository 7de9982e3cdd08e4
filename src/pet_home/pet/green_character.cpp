/*
 * Turns the pet's needs into one want, and the want into its skin, its animations and the
 * activities it accepts. reset_want has to run after the needs change, because bearing and the
 * mood tests read the stored want.
 */
#include "pet_home/pet/green_character.hpp"

#include "pet_home/needs/need_tuning.hpp"

namespace moss {
namespace {

constexpr double fade_frames = 4;

constexpr Bearing sad(std::string_view an_idle) {
  return {.an_idle = an_idle, .an_walk = "sad_need_walking", .an_hold = "hold_sad_character"};
}

// Fields left out keep Bearing's defaults, so a bored pet looks like one that wants nothing, and a
// dirty one differs only in its skin.
constexpr PerNeed<Bearing> bearings{
    .hunger = sad("food_need1"),
    .toilet = sad("wc_need_idle"),
    .dirt = {.skin_name = "dirt"},
    .tiredness = sad("sleep_need_idle"),
    .boredom = {},
};

}  // namespace

void GreenCharacter::reset_want() {
  want = wanted_need(needs, need_maxima(game()));
}

Bearing GreenCharacter::bearing() const {
  return want ? bearings[*want] : Bearing{};
}

// A want other than hunger or boredom refuses play. With hunger or no want, boredom must have
// reached its "_not_enough" value; once boredom itself is the want, play is allowed at once.
bool GreenCharacter::is_can_games() const {
  // A hungry pet still plays, since play earns the coins for its food.
  return is_want_eat() ? is_worth_serving(NeedKind::boredom) : is_can_serve(NeedKind::boredom);
}

bool GreenCharacter::is_worth_serving(NeedKind need) const {
  return at_least(needs[need], need_tuning(game(), need, "_not_enough"));
}

void GreenCharacter::set_skin() {
  puppet.set_skin((status == CharStatus::idle ? bearing() : Bearing{}).skin_name);
}

void GreenCharacter::wear_skeleton(std::string_view asset) {
  set_sprite(sprite_asset(game(), asset));
}

void GreenCharacter::play(std::string_view animation) {
  puppet.play(animation, fade_frames);
}

void GreenCharacter::describe(ValueMap& fields) const {
  fields["status"] = static_cast<double>(status);
  fields["want"] = static_cast<double>(want ? want_for(*want) : CharWant::none);
  for (const NeedKind need : all_needs) fields.emplace(need_key(need), needs[need]);
}

}  // namespace moss
