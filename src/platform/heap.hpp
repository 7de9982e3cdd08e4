#pragma once

namespace moss {

/// Has freed memory kept for the next room's pictures, whichever thread asks for it. Pages that are new to a
/// process cost many times what it costs to fill them. Call it before any thread starts.
void reuse_freed_memory();

}  // namespace moss
