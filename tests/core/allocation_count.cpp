#include "core/allocation_count.hpp"

#include <dlfcn.h>

namespace {

thread_local int allocations = 0;

}  // namespace

// Counts, and leaves the allocating to the operator that this one hides, which may be a sanitizer's.
void* operator new(std::size_t bytes) {  // NOLINT(misc-new-delete-overloads)
  static const auto hidden = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
  ++allocations;
  return hidden(bytes);
}

int moss::count_allocations(const std::function<void()>& action) {
  const int before = allocations;
  action();
  return allocations - before;
}
