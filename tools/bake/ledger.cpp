/*
 * Fingerprints files and folders, and keeps the ledger of past bakes as JSON.
 */
#include "bake/ledger.hpp"

#include <nlohmann/json.hpp>

#include "bake/files.hpp"
#include "platform/files/disk.hpp"

namespace moss {

// A record that lacks one of these fields throws on reading, and `load_ledger` then drops the
// whole ledger.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BakeRecord, code, inputs, outputs)

Fingerprint fingerprint(std::string_view bytes) {
  return std::hash<std::string_view>{}(bytes);
}

Fingerprint fingerprint_at(const std::filesystem::path& path) {
  if (const std::optional<std::string> bytes = read_file(path)) return fingerprint(*bytes);
  // Names are listed with their prints, so renaming a file changes the folder's print as well.
  std::string listing = "folder";
  for (const std::string& file : files_below(path))
    listing += file + std::to_string(fingerprint_at(path / file));
  return fingerprint(listing);
}

Ledger load_ledger(const std::filesystem::path& file) {
  try {
    // A missing file is parsed as no text, which throws and so ends in an empty ledger too.
    return nlohmann::json::parse(read_file(file).value_or("")).get<Ledger>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

void save_ledger(const std::filesystem::path& file, const Ledger& ledger) {
  write_whole_file(file, nlohmann::json(ledger).dump(1));
}

}  // namespace moss
