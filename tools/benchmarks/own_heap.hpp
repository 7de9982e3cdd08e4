#pragma once

#include <cstddef>

namespace moss {

/// The bytes that the program's own code holds through `new`, as the allocator counts them, with their
/// bookkeeping. What the libraries allocate from their own code is not counted: the software renderer's heap
/// above all, but also the C libraries' (the sound library's, for one).
std::size_t own_heap_bytes();

}  // namespace moss
