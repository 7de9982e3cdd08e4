#pragma once

#include "core/game.hpp"

namespace moss {

/// The base of every object of the game.
class GameObject : public Instance {
 public:
  /// Makes it a candidate for the back key, which goes to the frontmost one.
  bool track_back_key = false;
  virtual void on_back_key() {}

  /// Seconds over which skeleton_set fades from one animation into the next.
  double interpolationDuration = 0;
  void skeleton_set(std::string_view animation) { puppet.play(animation, seconds(interpolationDuration)); }

  Game& game() const { return static_cast<Game&>(engine()); }
  Globals& globals() const { return game().globals; }
  const ViewFields& view() const { return game().view; }
  Random& random() const { return game().random; }
};

inline constexpr double default_depth = -1;

template <class T>
T& instance_create(Game& game, Vec2 at, double depth = default_depth) {
  return game.world.create<T>(at, depth);
}

/// The depth of the frontmost visible instance; infinity when there is none.
double get_min_depth(const Game& game);

/// So many depths in front of every visible instance.
double depth_in_front(const Game& game, double by = 1);

}  // namespace moss
