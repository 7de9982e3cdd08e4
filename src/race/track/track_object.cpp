/*
 * Gives track objects their shared life. Creation loads the look, and arming one step later sets
 * the angle and lets the kind build its fixture. A contact drops the sensor and calls on_hit,
 * where the kind uses the helpers here to affect cars, play sounds or fade away.
 */
#include "race/track/track_object.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/sound/fsnd.hpp"

namespace moss {

void TrackObject::on_create() {
  // Sets the arming alarm; an override that skips it leaves the object without a fixture.
  LevelPiece::on_create();
  if (!kind_.file.empty()) set_sprite(load_sprite(game(), kind_.cache_name, kind_.file));
  if (!kind_.animation.empty()) puppet.play(kind_.animation);
}

void TrackObject::arm() {
  look.angle = data->angle.value_or(0);
  build_fixture();
}

void TrackObject::bind_sensor(Shape shape, BodyKinds set_off_by) {
  const ContactRole role{.handles = set_off_by, .on_contact = [this](const Contact&) {
                           // Dropped before on_hit, which may bind a new body in its place; the
                           // other order would delete that body.
                           binded.reset();
                           on_hit();
                         }};
  binded = std::make_unique<Body>(race_physics(world()), *this, Motion::fixed, role);
  // A sensor reports contacts but pushes nothing, so the car drives through.
  binded->bind({std::move(shape), {.sensor = true}});
}

void TrackObject::bind_loose_box(const Material& material, BodyKinds meets) {
  binded =
      std::make_unique<Body>(race_physics(world()), *this, Motion::dynamic, ContactRole{.handles = meets});
  binded->bind({Polygon::box(sprite_size()), material});
}

Vec2 TrackObject::sprite_size() const {
  // An animated object is measured by its puppet, and one without bounds counts as zero by zero.
  if (puppet) return puppet.bounds({}).value_or(Rect{}).size();
  return sprite() ? sprite()->size() : Vec2{0, 0};
}

void TrackObject::hit_cars(const Obstacle& obstacle) const {
  for (CarCharacter& car : world().all<CarCharacter>()) car.obstacle_collision(obstacle);
}

void TrackObject::announce(std::string_view line, std::string_view sound) const {
  if (!line.empty()) sd(game(), line);
  sndPlay(game(), sound);
}

void TrackObject::fade_from(double alpha) {
  look.alpha = alpha;
  is_fading_ = true;
}

void TrackObject::draw_in_world(Renderer& renderer) {
  self_draw(renderer);
  if (!is_fading_) return;
  // The fade is counted in draws of the world view, not in steps: from 1 it takes about ten.
  look.alpha -= 0.1;
  if (at_most(look.alpha, 0)) destroy();
}

}  // namespace moss
