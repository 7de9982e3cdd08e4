#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/world/instance_list.hpp"
#include "runtime/world/room.hpp"

namespace moss {

/// The rooms, and the instances of the one that is current. A query for a type also finds its children.
class World {
 public:
  explicit World(Engine& engine) : engine_(engine) {}
  ~World() { clear(); }

  template <std::derived_from<Instance> T, class... Args>
  T& create(Vec2 at, double depth, Args&&... args) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...), at, depth));
  }

  template <class T = Instance>
  InstanceList<T> all() const {
    return InstanceList<T>(members(&is_a<T>));
  }

  /// The oldest that passes the test.
  template <class T, class Test>
  T* find(Test test) const {
    for (T& instance : all<T>()) {
      if (test(instance)) return &instance;
    }
    return nullptr;
  }

  template <class T>
  T* first() const {
    return find<T>([](const T&) { return true; });
  }

  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }

  template <class T>
  int count() const {
    int total = 0;
    for ([[maybe_unused]] const T& instance : all<T>()) ++total;
    return total;
  }

  /// The one with the smallest depth; the oldest of those on a tie.
  template <class T>
  T* frontmost() const {
    T* front = nullptr;
    for (T& instance : all<T>()) {
      if (!front || instance.depth < front->depth) front = &instance;
    }
    return front;
  }

  template <class T>
  T* at_point(Vec2 point, Instance::Precision precision = Instance::Precision::box) const {
    return find<T>([&](const T& instance) { return instance.contains(point, precision); });
  }

  template <class T>
  T* overlapping(const Rect& area) const {
    return find<T>([&](const T& instance) {
      const std::optional<Rect> box = instance.bounding_box();
      return box && box->overlaps(area);
    });
  }

  template <class... Ts>
  void destroy_all() {
    (for_all<Ts>(&Instance::destroy), ...);
  }

  /// Runs a method, or a function, for every instance of the type.
  template <class T, class Action>
  void for_all(Action action) const {
    for (T& instance : all<T>()) std::invoke(action, instance);
  }

  /// A callback that reaches every instance of the type that exists when it is raised.
  template <class T, class Action>
  Callback to_all(Action action) const {
    return [this, action] { for_all<T>(action); };
  }

  void define_room(RoomDefinition room);
  /// None when no room has that name.
  RoomId room_named(std::string_view name) const;
  std::vector<RoomId> rooms() const;

  RoomId room() const { return current_.id; }
  Vec2 room_size() const { return current_.size; }
  /// Counts the rooms entered, the same one again included.
  std::int64_t rooms_entered() const { return rooms_entered_; }

  /// Changes room at the end of the step, or once the package has every file of the room. The last request
  /// holds.
  void go_to(RoomId room) { next_room_ = room; }
  void restart_room() { go_to(room()); }
  bool is_changing_room() const { return static_cast<bool>(next_room_); }

  /// A persistent room is parked when it is left, and comes back as it was.
  bool is_room_persistent() const { return current_.persistent; }
  void set_room_persistent(bool persistent) { current_.persistent = persistent; }
  bool has_parked_room() const { return !parked_.empty(); }
  /// The room will start afresh when it is next entered.
  void drop_parked_room(RoomId room) { parked_.erase(room.name); }

  Views& views() { return current_.views; }
  /// The camera of view 0.
  Rect& camera() { return current_.views[0].camera; }

  /// Belongs to the room, and outlives its instances.
  Simulation* simulation() const { return current_.simulation.get(); }
  void set_simulation(std::unique_ptr<Simulation> simulation) { current_.simulation = std::move(simulation); }

  /// Frees what was destroyed in this step and carries out a requested room change.
  void end_step();
  /// Drops every instance, parked ones too, without running any handler.
  void clear();

 private:
  using TypeTest = bool (*)(const Instance&);

  struct Room {
    RoomId id;
    Vec2 size{0, 0};
    bool persistent = false;
    Views views;
    std::unique_ptr<Simulation> simulation;
    std::vector<std::unique_ptr<Instance>> instances;
  };

  template <class T>
  static bool is_a(const Instance& instance) {
    if constexpr (std::is_same_v<T, Instance>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&instance) != nullptr;
    }
  }

  Instance& adopt(std::unique_ptr<Instance> instance, Vec2 at, double depth);
  const std::vector<Instance*>& members(TypeTest test) const;
  void collect_destroyed();
  void change_room(RoomId target);
  /// Parks or drops the current room, and returns the instances that come along.
  std::vector<std::unique_ptr<Instance>> leave_room(bool park);

  Engine& engine_;
  std::map<std::string_view, RoomDefinition> definitions_;
  std::map<std::string_view, Room> parked_;
  Room current_;
  RoomId next_room_;
  std::int64_t rooms_entered_ = 0;
  std::int64_t next_serial_ = 0;
  /// The members of each type that was asked for in this room, so that a query visits no others.
  mutable std::unordered_map<TypeTest, std::vector<Instance*>> by_type_;
};

}  // namespace moss
