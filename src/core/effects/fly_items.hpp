#pragma once

#include <optional>
#include <vector>

#include "core/game_object.hpp"
#include "runtime/graphics/particles.hpp"
#include "runtime/math/path.hpp"

namespace moss {

/// A point of a flight, which each item misses by up to `jitter` units.
struct FlightPoint {
  Vec2 at;
  int jitter = 0;
};
using FlightRoute = std::vector<FlightPoint>;

/// What is to fly, and how. Times are in frames.
struct FlyItemsRequest {
  int item_count = 50;
  SpritePtr item_sprite;
  double time_all_drop = 45;  ///< The items leave evenly over this time.
  double fly_time = 25;
  double scale_speed = 5;  ///< An item grows, and at the end shrinks, over this time; 0 for neither.
  double max_scale = 1;
  double first_item_scale = 0;  ///< The size at which the first item starts.
  double gain = 0.3;
  bool food_audio = false;  ///< The sounds of food in place of those of coins.
  bool particles = false;
  int part_number = 50;  ///< Particles an item and frame.
  /// Each item takes one of these; without any, they fall down the middle of the room.
  std::vector<FlightRoute> path_rand_points;

  Callback on_departure;  ///< For each item.
  Callback on_arrival;    ///< For each item.
  Callback on_complete;
};

/// Flies coins, food or tickets across the screen, one after another. Moving it moves them all.
class FlyItemsController final : public GameObject {
 public:
  FlyItemsRequest request;

  /// Starts the flight; runs by itself one step after creation. With nothing to fly, the controller just
  /// goes.
  void init();
  /// A smooth path past the jittered points.
  Path build_path(const FlightRoute& route) const;
  void set_food_audio() { request.food_audio = true; }

 private:
  struct Item {
    std::optional<Path> path;  ///< None once it has arrived.
    double path_pos = 0;       ///< Negative while it waits, 0 to 1 in flight.
    double scale = 0;
    bool started = false;
  };

  void on_create() override;
  void on_step() override;
  void on_draw(Renderer& renderer) override;
  void on_room_end() override;

  void fly(Item& item, Renderer& renderer);
  void draw_item(Item& item, Renderer& renderer);
  void play_sound(std::string_view direction) const;
  Vec2 shift() const { return position() - start_position(); }

  bool inited = false;
  bool complete_ = false;
  std::vector<Item> items;
  std::optional<ParticleSystem> trail_;
  Alarm init_{*this, [this] { init(); }};
  Alarm remove_{*this, [this] { destroy(); }};
};

/// Creates a controller and starts it.
FlyItemsController& fly_items(Game& game, Vec2 at, double depth, FlyItemsRequest request);

}  // namespace moss
