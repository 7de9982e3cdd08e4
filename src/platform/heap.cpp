#include "platform/heap.hpp"

#include <malloc.h>

namespace moss {

void reuse_freed_memory() {
#ifdef __GLIBC__
  constexpr int megabyte = 1 << 20;
  ::mallopt(M_ARENA_MAX, 1);
  ::mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
  ::mallopt(M_TRIM_THRESHOLD, 128 * megabyte);
#endif
}

}  // namespace moss
