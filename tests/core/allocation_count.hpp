#pragma once

#include <functional>

namespace moss {

/// How often this thread calls operator new during the action.
int count_allocations(const std::function<void()>& action);

}  // namespace moss
