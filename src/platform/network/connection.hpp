#pragma once

namespace moss {

/// Whether any link to another machine is up and has an address. Asks the system only, and sends nothing.
bool has_network_connection();

}  // namespace moss
