#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/job.hpp"

namespace moss {

/// How the sources whose path has a certain start and end are baked.
struct JobKind {
  std::string prefix;
  std::string suffix;
  std::function<void(BakeJob&)> bake;
  /// The files and folders of the project whose code shapes the output: a change there bakes these anew.
  std::vector<std::string> code;
};

/// The first that matches a source takes it. A source that none matches is only there for others to read.
std::vector<JobKind> job_kinds();

}  // namespace moss
