/*
 * Sends a number of items along random curved routes, one after another, with optional sparkles
 * and with callbacks for departure, arrival and completion. init() gives each item a path and a
 * negative starting position that acts as its delay. The flight itself advances in on_draw(), not
 * in on_step(), so an undrawn controller stands still. An item without a path counts as finished,
 * and once none has a path left the controller completes and is removed later.
 */
#include "core/effects/fly_items.hpp"

#include "core/sound/sound.hpp"

namespace moss {
namespace {

ParticleType sparkles(Game& game) {
  return {
      .shape = sprite_asset(game, "spr_flare"),
      .size = {0.01, 0.05},
      .size_wiggle = 0.5,
      .colors = {colors::white, colors::grey, colors::white},
      .alpha = 0.3,
      .speed = {2, 5},
      .acceleration = -0.1,
      .direction = {0, 359},
      .direction_wiggle = 20,
      .blend = Blend::additive,
      .life = {10, 15},
      .reborn_one_in = 100,
  };
}

std::vector<FlightRoute> default_routes(Vec2 room) {
  const auto by_way_of = [&](double share) {
    return FlightRoute{{{room.x / 2, 120}}, {{room.x * share, 500}, 100}, {{room.x / 2, room.y - 100}}};
  };
  return {by_way_of(0.2), by_way_of(0.8)};
}

void draw_outline(Renderer& renderer, const Path& path, Vec2 shift) {
  const std::span<const PathPoint> points = path.outline();
  for (std::size_t i = 1; i < points.size(); ++i) {
    renderer.draw_line(points[i - 1].at + shift, points[i].at + shift, 1, colors::red);
  }
}

}  // namespace

void FlyItemsController::on_create() {
  request.item_sprite = sprite_asset(game(), "spr_gear");
  init_.set(1);
}

void FlyItemsController::init() {
  // fly_items() calls this directly and the alarm calls it again a step later; the flag turns the
  // second call into nothing.
  if (std::exchange(inited, true)) return;
  // Nothing to fly means that the controller goes without running on_complete.
  if (request.item_count <= 0 || !request.item_sprite) return destroy();
  if (request.path_rand_points.empty()) request.path_rand_points = default_routes(world().room_size());

  // For 10 items, a drop time of 15 and a fly time of 15, this is 0.1. Item 3 starts at -0.3 and
  // gains 1/15 a step, so the items leave 1.5 steps apart.
  const double head_start = request.time_all_drop / request.item_count / request.fly_time;
  items.resize(request.item_count);
  for (int i = 0; i < request.item_count; ++i) {
    const FlightRoute& route = random().pick(request.path_rand_points);
    if (!route.empty()) items[i].path = build_path(route);
    items[i].path_pos = -head_start * i;
  }
  items.front().scale = request.first_item_scale;
  if (request.particles) trail_.emplace(sparkles(game()), random().integer(0, 1 << 30));
}

Path FlyItemsController::build_path(const FlightRoute& route) const {
  const auto stray = [&](int radius) {
    const int length = random().integer(0, radius);
    return polar(length, random().integer(0, 360));
  };
  std::vector<PathPoint> points;
  for (const auto& [at, jitter] : route) {
    // Both axes take their own random stray, while points without jitter stay exact, so a route
    // can end precisely on its target.
    points.push_back({jitter > 0 ? at + Vec2{stray(jitter).x, stray(jitter).y} : at});
  }
  return {points, Path::Kind::smooth};
}

void FlyItemsController::on_step() {
  if (trail_) trail_->update();
}

void FlyItemsController::on_draw(Renderer& renderer) {
  if (trail_) trail_->draw(renderer, shift());
  if (!inited || complete_) return;

  // Completion is assumed until an item with a path disproves it. The last arrival still counts as
  // flying, so on_complete runs one draw after it.
  complete_ = true;
  for (Item& item : items) {
    if (!item.path) continue;
    complete_ = false;
    fly(item, renderer);
  }
  if (!complete_) return;
  // The trail is still updated and drawn during these steps, so the last sparkles can die out.
  remove_.set(60);
  request.on_complete();
}

void FlyItemsController::fly(Item& item, Renderer& renderer) {
  if (game().is_developer_key_held(Key::shift)) draw_outline(renderer, *item.path, shift());

  // The position decides the phase: up to 0 the item waits unseen, up to 1 it flies, and beyond 1
  // it has arrived.
  const bool is_waiting = at_most(item.path_pos, 0);
  if (!is_waiting) {
    if (!std::exchange(item.started, true)) request.on_departure();
    if (!at_most(item.path_pos, 1)) {
      // Dropping the path marks the item as done, so on_arrival runs once for it.
      item.path.reset();
      play_sound("in");
      return request.on_arrival();
    }
    draw_item(item, renderer);
  }
  item.path_pos += 1 / request.fly_time;
  if (is_waiting && !at_most(item.path_pos, 0)) play_sound("out");
}

void FlyItemsController::draw_item(Item& item, Renderer& renderer) {
  if (request.scale_speed == 0) {
    item.scale = 1;
  } else {
    // With a scale speed of 3 and a fly time of 15, the item grows by a third a step and shrinks
    // again from 1 - 3/15 = 0.8 of the way. A speed of 0 is handled above, as it would be a
    // divisor here.
    const bool is_landing = at_least(item.path_pos, 1 - request.scale_speed / request.fly_time);
    item.scale = std::clamp(item.scale + (is_landing ? -1 : 1) / request.scale_speed, 0.0, 1.0);
  }

  const Vec2 at = item.path->sample(item.path_pos).at;
  renderer.draw(request.item_sprite, at + shift(),
                {.scale = Vec2{std::min(item.scale, request.max_scale)}, .alpha = item.scale + 0.4});
  // Sparkles are stored without the shift, because on_draw() adds it when it draws the trail.
  if (trail_) trail_->emit(at, request.part_number);
}

void FlyItemsController::play_sound(std::string_view direction) const {
  const std::string file = (request.food_audio ? "sfx/food_" : "sfx/coin_") + std::string(direction) + ".ogg";
  snd(game(), file).set_gain(sound_setting(game()) * request.gain);
}

void FlyItemsController::on_room_end() {
  // In a persistent room the flight is kept and can go on later, but its sparkles are dropped.
  if (!world().is_room_persistent()) return destroy();
  if (trail_) trail_->clear();
}

FlyItemsController& fly_items(Game& game, Vec2 at, double depth, FlyItemsRequest request) {
  auto& controller = instance_create<FlyItemsController>(game, at, depth);
  // The request has to be in place before init(), which builds the paths from it.
  controller.request = std::move(request);
  controller.init();
  return controller;
}

}  // namespace moss
