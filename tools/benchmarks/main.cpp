/*
 * Hands the command line to run_benchmarks and returns its result as exit status.
 */
#include "benchmarks/report.hpp"

int main(int argc, char** argv) {
  return moss::run_benchmarks(argc, argv);
}
