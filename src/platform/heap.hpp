#pragma once

namespace moss {

/// Has the memory of every picture go back to the system when it is freed. Left to itself the heap keeps it,
/// in holes that the next room's pictures seldom fit. Call it before any thread starts.
void return_freed_memory();

/// Gives the system the holes that small things have left in the heap.
void trim_heap();

}  // namespace moss
