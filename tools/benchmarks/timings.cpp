/*
 * Reduces the collected samples to percentiles, a mean and a line of text. A percentile is one of
 * the samples, picked by rank, not a value between two.
 */
#include "benchmarks/timings.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

namespace moss {

double Timings::percentile(double share) const {
  // Sorts a copy, so the samples keep their order.
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // Of 10 samples, a share of 0.5 gives index 5 - 1 = 4, the fifth smallest. Without samples the
  // index wraps round to a huge number and at throws.
  return sorted.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1);
}

double Timings::mean() const {
  // Without this, 0.0 / 0 would quietly give NaN.
  if (samples_.empty()) throw std::out_of_range("Nothing was timed.");
  return std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
}

std::string Timings::summary(std::string_view things) const {
  return fmt::format("{} {}, median {:.2f}, longest {:.1f}", samples_.size(), things, median(), longest());
}

}  // namespace moss
