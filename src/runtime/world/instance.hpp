#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.hpp"
#include "platform/message.hpp"
#include "runtime/time.hpp"
#include "runtime/world/alarm.hpp"
#include "runtime/world/handle.hpp"
#include "runtime/world/puppet.hpp"

namespace moss {

class Engine;
class World;

/// Anything that lives in a room. Made by World::create; a kind of instance overrides the handlers it needs.
///
/// The constructor only stores its arguments: the world, the position and the depth are there from on_create
/// on. The destructor only releases what the instance owns, since it also runs when a room ends.
class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance();

  double x = 0;
  double y = 0;
  double xstart = 0;  ///< Where it was created.
  double ystart = 0;
  double depth = 0;         ///< The smaller one is in front.
  bool visible = true;      ///< An invisible instance's draw handlers do not run.
  bool persistent = false;  ///< Comes along to the next room.
  Look look;
  Puppet puppet;
  /// The collision mask, around the origin and scaled like the sprite. Without one, the sprite is the mask.
  std::optional<Rect> mask;

  Vec2 position() const { return {x, y}; }
  void move_to(Vec2 point);
  Vec2 start_position() const { return {xstart, ystart}; }
  /// Where it was when this step began.
  Vec2 previous_position() const { return previous_; }
  bool has_moved() const;
  void set_scale(double scale) { look.scale = {scale, scale}; }

  const SpritePtr& sprite() const { return sprite_; }
  /// Another skeletal sprite starts with its own first animation.
  void set_sprite(SpritePtr sprite);

  /// None without a collision mask.
  std::optional<Rect> bounding_box() const;
  /// As bounding_box, but just the position when there is no mask.
  Rect bbox() const { return bounding_box().value_or(Rect{x, y, x, y}); }
  enum class Precision { box, precise };
  bool contains(Vec2 point, Precision precision = Precision::box) const;
  /// Where a bone of its skeleton is drawn in the current pose; none without it.
  std::optional<Vec2> bone_at(std::string_view bone) const { return puppet.bone_at(bone, placement()); }

  /// Draws the sprite, when there is one, as the instance looks or in another way.
  void self_draw(Renderer& renderer) const { self_draw(renderer, position(), look); }
  void self_draw(Renderer& renderer, Vec2 at, const Look& how) const;
  /// Draws a label or an icon at the instance's scale and opacity.
  void draw_over(Renderer& renderer, const SpritePtr& picture, Vec2 at, Color blend = colors::white) const;
  void draw_over(Renderer& renderer, const SpritePtr& picture) const {
    draw_over(renderer, picture, position());
  }

  /// Hides the instance from every query and runs on_destroy. Its memory lasts to the end of the step.
  void destroy();
  bool is_alive() const { return *alive_; }
  std::shared_ptr<const bool> life() const { return alive_; }

  Engine& engine() const { return *engine_; }
  World& world() const;

  /// The name of its class, unless one class serves several kinds.
  virtual std::string type_name() const;
  /// Adds what a tester wants to know beyond position and looks.
  virtual void describe(ValueMap& /*fields*/) const {}

 protected:
  virtual void on_create() {}
  /// Not run when the room ends.
  virtual void on_destroy() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}

  // In the order of a step. Alarms fire after on_begin_step, and physics runs after on_step.
  virtual void on_message(const Message& /*message*/) {}
  virtual void on_begin_step() {}
  virtual void on_key_press(Key /*key*/) {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_animation_event(const AnimationEvent& /*event*/) {}
  /// Also after every pass of an animation that loops.
  virtual void on_animation_end() {}

  // Once for each view.
  virtual void on_draw_begin(Renderer& /*renderer*/) {}
  virtual void on_draw(Renderer& renderer) { self_draw(renderer); }
  virtual void on_draw_end(Renderer& /*renderer*/) {}
  /// Over the finished picture, in the pixels of the port.
  virtual void on_post_draw(Renderer& /*renderer*/) {}
  virtual void on_draw_gui(Renderer& /*renderer*/) {}

 private:
  friend class Alarm;
  friend class Engine;
  friend class Screen;
  friend class World;

  Transform placement() const { return Transform::place(position(), look.scale, look.angle); }
  void tick_alarms(std::int64_t step);
  void animate();

  Engine* engine_ = nullptr;
  std::int64_t serial_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Vec2 previous_{0, 0};
  SpritePtr sprite_;
  std::vector<Alarm*> alarms_;
};

}  // namespace moss
