/*
 * Tunes glibc's allocator to give freed memory back to the system; with another C library both
 * functions do nothing.
 */
#include "platform/heap.hpp"

#include <malloc.h>

namespace moss {

void return_freed_memory() {
#ifdef __GLIBC__
  constexpr int kilobyte = 1024;
  ::mallopt(M_ARENA_MAX, 1);
  ::mallopt(M_MMAP_THRESHOLD, 128 * kilobyte);
  ::mallopt(M_TRIM_THRESHOLD, 4096 * kilobyte);
#endif
}

void trim_heap() {
#ifdef __GLIBC__
  ::malloc_trim(0);
#endif
}

}  // namespace moss
