/*
 * Owns the current room's instances, indexes them by type and moves between rooms. Creation goes
 * through adopt, which places an instance before its on_create runs; queries go through members,
 * which fills a type's list on first use. Destroyed instances stay in both until end_step, which
 * frees them and then carries out room changes.
 */
#include "runtime/world/world.hpp"

#include <algorithm>
#include <utility>

#include "runtime/engine.hpp"

namespace moss {

Instance& World::adopt(std::unique_ptr<Instance> owned, Vec2 at, double depth) {
  Instance& instance = *current_.instances.emplace_back(std::move(owned));
  instance.engine_ = &engine_;
  instance.serial_ = next_serial_++;
  instance.x = instance.xstart = at.x;
  instance.y = instance.ystart = at.y;
  instance.previous_ = at;
  instance.depth = depth;
  // Done before on_create, so that queries made there already find the new instance.
  for (auto& [test, members] : by_type_) {
    if (test(instance)) members.push_back(&instance);
  }
  instance.on_create();
  return instance;
}

const std::vector<Instance*>& World::members(TypeTest test) const {
  // The map's elements stay put when it grows, so a list being walked survives a query for a new
  // type.
  const auto [entry, is_new] = by_type_.try_emplace(test);
  if (is_new) {
    for (const auto& instance : current_.instances) {
      if (test(*instance)) entry->second.push_back(instance.get());
    }
  }
  return entry->second;
}

void World::define_room(RoomDefinition room) {
  const std::string_view name = room.id.name;
  definitions_.insert_or_assign(name, std::move(room));
}

RoomId World::room_named(std::string_view name) const {
  const auto found = definitions_.find(name);
  return found == definitions_.end() ? RoomId{} : found->second.id;
}

std::vector<RoomId> World::rooms() const {
  std::vector<RoomId> ids;
  ids.reserve(definitions_.size());
  for (const auto& [name, room] : definitions_) ids.push_back(room.id);
  return ids;
}

void World::end_step() {
  collect_destroyed();
  // A room that hands over to another as it starts is never drawn. The limit keeps two such rooms from
  // passing the player to and fro for ever within one step.
  constexpr int most_changes = 4;
  for (int i = 0; i < most_changes && next_room_; ++i) {
    // A room whose files have not all arrived yet is entered once they have; the room being left goes on
    // meanwhile.
    if (!engine_.platform.package.has_room(next_room_.name)) break;
    // Emptied before the change, so that a request made while the new room starts is kept for the
    // next pass.
    change_room(std::exchange(next_room_, {}));
    ++rooms_entered_;
    collect_destroyed();
  }
}

void World::clear() {
  by_type_.clear();
  current_.instances.clear();
  current_.simulation.reset();
  parked_.clear();
}

void World::collect_destroyed() {
  const auto is_destroyed = [](const auto& instance) { return !instance->is_alive(); };
  if (std::ranges::none_of(current_.instances, is_destroyed)) return;
  // The lists come first, since the test reads the instances that the next line frees.
  for (auto& [test, members] : by_type_) std::erase_if(members, is_destroyed);
  std::erase_if(current_.instances, is_destroyed);
}

std::vector<std::unique_ptr<Instance>> World::leave_room(bool park) {
  collect_destroyed();
  by_type_.clear();
  Room left = std::exchange(current_, {});

  std::vector<std::unique_ptr<Instance>> travellers;
  for (auto& instance : left.instances) {
    if (instance->persistent) travellers.push_back(std::move(instance));
  }
  // Moving the travellers out left null pointers behind.
  std::erase(left.instances, nullptr);
  // Unless parked, the remaining instances are freed on return, without on_destroy.
  if (park) parked_.emplace(left.id.name, std::move(left));
  return travellers;
}

void World::change_room(RoomId target) {
  const RoomDefinition& definition = definitions_.at(target.name);
  for_all<Instance>(&Instance::on_room_end);
  // Restarting the current room does not park it, so even a persistent one is built afresh.
  auto travellers = leave_room(current_.persistent && target != current_.id);

  auto parked = parked_.extract(target.name);
  if (parked) {
    current_ = std::move(parked.mapped());
  } else {
    const View whole_room{.camera = Rect::at({0, 0}, definition.size)};
    current_ = {.id = definition.id, .size = definition.size, .views = {whole_room, whole_room}};
  }
  for (auto& traveller : travellers) current_.instances.push_back(std::move(traveller));
  // Restores creation order before any query copies it into a list: serials 2 and 9 joined by
  // traveller 5 become 2, 5, 9.
  std::ranges::sort(current_.instances, {}, [](const auto& instance) { return instance->serial_; });

  // A parked room still has its instances, and building it again would add a second set.
  if (!parked) definition.build();
  for_all<Instance>(&Instance::on_room_start);
}

}  // namespace moss
