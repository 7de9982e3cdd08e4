#pragma once

namespace moss {

/// Measures the figures that Google Benchmark's flags select, and prints each beside its limit. Gives the
/// program's exit code: a failure when any missed its limit or could not be measured.
int run_benchmarks(int argc, char** argv);

}  // namespace moss
