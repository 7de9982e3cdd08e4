#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "benchmarks/figures.hpp"

namespace moss {

/// Measures in a child process, where no earlier measurement has left shaders compiled or memory claimed.
/// Throws what went wrong there.
Measurement in_own_process(const std::function<Measurement()>& measure);

/// Milliseconds from starting a program until it has answered each of the lines with one of its own.
double time_to_last_answer(std::vector<std::string> arguments, std::string_view lines);

/// What a program found on the PATH prints: its first lines, as many as asked for.
std::vector<std::string> first_lines_of(std::vector<std::string> arguments, int count);

/// This process's memory, with its libraries and the driver's textures. A megabyte is 1024 x 1024 bytes.
double resident_megabytes();
double peak_resident_megabytes();

}  // namespace moss
