#pragma once

namespace moss {

/// What the app services decide for the other services.
struct AppGlobals {
  bool noads = false;  ///< No banner and no interstitial may be loaded.
  int priority = 0;    ///< How urgent an update is; see check_for_update.
};

}  // namespace moss
