#pragma once

#include <string_view>

#include "bake/sound/notation.hpp"

namespace moss::synth {

/// The slow wave of a vibrato or a tremolo, written "RATE,DEPTH"; both may be curves.
class Wobble {
 public:
  Wobble(std::string_view text, Limits depth_limits);

  double depth(double progress) const { return depth_.at(progress); }
  /// The next sample, within the depth on either side of 0.
  double next(double progress);

 private:
  Curve rate_;
  Curve depth_;
  double phase_ = 0;
};

}  // namespace moss::synth
