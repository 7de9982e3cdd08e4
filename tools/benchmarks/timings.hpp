#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace moss {

/// Milliseconds on the wall clock since it was made.
class Stopwatch {
 public:
  double elapsed() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

/// How long each of many like things took, in milliseconds. Without any, there are no figures: they throw.
class Timings {
 public:
  void add(double milliseconds) { samples_.push_back(milliseconds); }

  /// The time that this share of them stayed within.
  double percentile(double share) const;
  double median() const { return percentile(0.5); }
  double longest() const { return percentile(1); }
  double mean() const;
  /// "900 frames, median 4.2, longest 11.0".
  std::string summary(std::string_view things) const;

 private:
  std::vector<double> samples_;
};

}  // namespace moss
