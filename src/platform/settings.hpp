#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/outside_services.hpp"

namespace moss {

/// How the ad stand-in answers. A silent one claims to have a video, but shows nothing and sends no message.
enum class AdSupply { fill, no_fill, silent };
enum class RemoteConfigAnswer { fetched, failed, silent };
/// The installed version is the latest; the player closes the prompt; no answer comes.
enum class UpdateAnswer { latest, closed, silent };

/// "fill", "no_fill" or "silent".
std::optional<AdSupply> ad_supply_named(std::string_view name);

/// The addresses, keys and tokens of data/platform.json.
struct Settings {
  /// What differs between the two stores.
  struct Store {
    std::string developer_page;
    std::string privacy_policy;
    AdKeys ad_keys;
  };

  /// What the local stand-ins for outside services answer.
  struct StandIns {
    AdSupply ads = AdSupply::fill;
    RemoteConfigAnswer remote_config = RemoteConfigAnswer::fetched;
    std::map<std::string, double, std::less<>> remote_values;
    UpdateAnswer update = UpdateAnswer::latest;
  };

  Store android;
  Store ios;
  std::string support_mail;  ///< A mailto: address.
  std::string web_date;      ///< Any public page: only its Date header is read.
  std::string tuning_csv;    ///< The export of the published spreadsheet.
  StandIns stand_ins;
};

/// The name of the settings file among the packaged files.
inline constexpr std::string_view packaged_settings = "platform.json";

/// Throws StartError when the file is missing or anything in it is.
Settings load_settings(const std::filesystem::path& file);

}  // namespace moss
