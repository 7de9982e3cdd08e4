#pragma once

#include <string>

#include "platform/outside_services.hpp"

namespace moss {

/// The addresses, keys and tokens of data/platform.json.
struct Settings {
  /// What differs between the two stores.
  struct Store {
    std::string developer_page;
    std::string privacy_policy;
    AdKeys ad_keys;
  };

  Store android;
  Store ios;
  std::string support_mail;  ///< A mailto: address.
  std::string web_date;      ///< Any public page: only its Date header is read.
  std::string tuning_csv;    ///< The export of the published spreadsheet.
};

}  // namespace moss
