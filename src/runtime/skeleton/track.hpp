#pragma once

#include <optional>
#include <vector>

namespace moss {

/// How a motion arrives at a key.
enum class Ease { smooth, linear, in, out, back, bounce, spring, step };

/// The share of the way that is covered after `time`, 0 to 1.
double eased(Ease ease, double time);

/// The course of one channel through an animation.
struct Track {
  struct Key {
    double frame = 0;
    double value = 0;
    Ease ease = Ease::smooth;
  };
  struct Wave {
    double amplitude = 0;
    double period = 1;
    double delay = 0;
  };

  int channel = 0;  ///< As channel_index gives it.
  /// The value from which it sets out. A discrete channel may have none: it is left alone until its first
  /// key.
  std::optional<double> start;
  std::vector<Key> keys;
  bool repeats = false;
  std::optional<Wave> wave;

  std::optional<double> value_at(double frame) const;
};

}  // namespace moss
