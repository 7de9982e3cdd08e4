/*
 * Loads the settings from a JSON file and gives them out only if every value it asks for is there
 * and valid. load_settings() makes one SettingsReader, which parses the file, and then fetches
 * each value from it by JSON pointer. The first fault ends the loading with a StartError that
 * names the file and, where there is one, the setting.
 */
#include "platform/settings.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files/disk.hpp"
#include "platform/names.hpp"
#include "platform/start_error.hpp"

namespace moss {
namespace {

using nlohmann::json;

/// Reads settings by their paths, such as "/ios/privacy_policy", so that a fault can name the one at fault.
class SettingsReader {
 public:
  explicit SettingsReader(const std::filesystem::path& file) : file_name_(file.string()) {
    const auto text = read_file(file);
    if (!text) fail("cannot be read");
    // With exceptions turned off, malformed text gives a discarded value, which is no object, so
    // the next check catches it too.
    root_ = json::parse(*text, nullptr, false);
    if (!root_.is_object()) fail("is not a JSON object");
  }

  template <typename Kind = std::string>
  Kind get(const std::string& path) const {
    try {
      // at() throws for a missing path and get() for a value of the wrong type; both end as the
      // same StartError.
      return root_.at(json::json_pointer(path)).get<Kind>();
    } catch (const json::exception&) {
      reject(path);
    }
  }

  // `parse` takes the text and returns an optional, where none means an unknown name.
  template <typename Parse>
  auto choice(const std::string& path, Parse parse) const {
    const auto chosen = parse(get(path));
    if (!chosen) reject(path);
    return *chosen;
  }

  std::string code(const std::string& path, std::size_t length, std::string_view alphabet) const {
    std::string text = get(path);
    // Both the length and the characters must fit: for 9 lower-case hexadecimal digits, "12345678"
    // is too short and "12345678A" has a capital.
    if (text.size() != length || text.find_first_not_of(alphabet) != std::string::npos) reject(path);
    return text;
  }

 private:
  [[noreturn]] void fail(std::string_view fault) const {
    throw StartError(fmt::format("The settings file {} {}.", file_name_, fault));
  }

  [[noreturn]] void reject(std::string_view path) const {
    // Drops the leading slash, so "/ios/privacy_policy" is reported as "ios/privacy_policy". The
    // path must not be empty.
    fail(fmt::format("has no valid {}", path.substr(1)));
  }

  std::string file_name_;
  json root_;
};

Settings::Store read_store(const SettingsReader& reader, const std::string& store) {
  const auto token = [&](int index) {
    // The index is the last step of the pointer: "/ios/ad_tokens/1" is the second token in the
    // array.
    return reader.code(fmt::format("{}/ad_tokens/{}", store, index), 16,
                       "0123456789abcdefghijklmnopqrstuvwxyz");
  };
  return {
      .developer_page = reader.get(store + "/developer_page"),
      .privacy_policy = reader.get(store + "/privacy_policy"),
      .ad_keys = {.application_key = reader.code(store + "/ad_application_key", 9, "0123456789abcdef"),
                  .tokens = {token(0), token(1), token(2)}},
  };
}

std::optional<RemoteConfigAnswer> remote_config_answer_named(std::string_view name) {
  // Here and in the two functions like it, the names must keep the order of the enumerators.
  return enum_named<RemoteConfigAnswer>(name, {"fetched", "failed", "silent"});
}

std::optional<UpdateAnswer> update_answer_named(std::string_view name) {
  return enum_named<UpdateAnswer>(name, {"latest", "closed", "silent"});
}

Settings::StandIns read_stand_ins(const SettingsReader& reader) {
  return {
      .ads = reader.choice("/stand_ins/ads", ad_supply_named),
      .remote_config = reader.choice("/stand_ins/remote_config", remote_config_answer_named),
      .remote_values = reader.get<decltype(Settings::StandIns::remote_values)>("/stand_ins/remote_values"),
      .update = reader.choice("/stand_ins/update", update_answer_named),
  };
}

}  // namespace

std::optional<AdSupply> ad_supply_named(std::string_view name) {
  return enum_named<AdSupply>(name, {"fill", "no_fill", "silent"});
}

Settings load_settings(const std::filesystem::path& file) {
  const SettingsReader reader(file);
  // Braces evaluate their values in the order written, so with several faults the Android store's
  // is reported before the iOS store's.
  return {
      .android = read_store(reader, "/android"),
      .ios = read_store(reader, "/ios"),
      .support_mail = reader.get("/support_mail"),
      .web_date = reader.get("/web_date"),
      .tuning_csv = reader.get("/tuning_csv"),
      .stand_ins = read_stand_ins(reader),
  };
}

}  // namespace moss
