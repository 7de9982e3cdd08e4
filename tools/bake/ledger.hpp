#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace moss {

/// A hash of a file's content. Times and places play no part, so a bake stays good when it is copied.
using Fingerprint = std::uint64_t;
using Fingerprints = std::map<std::string, Fingerprint>;

Fingerprint fingerprint(std::string_view bytes);

/// Of a file, or of all the files below a folder.
Fingerprint fingerprint_at(const std::filesystem::path& path);

/// What went into the last successful baking of a source, and what came out.
struct BakeRecord {
  Fingerprint code = 0;
  Fingerprints inputs;
  Fingerprints outputs;

  friend bool operator==(const BakeRecord&, const BakeRecord&) = default;
};

/// By source.
using Ledger = std::map<std::string, BakeRecord>;

/// Empty when the file is missing or damaged.
Ledger load_ledger(const std::filesystem::path& file);
void save_ledger(const std::filesystem::path& file, const Ledger& ledger);

}  // namespace moss
