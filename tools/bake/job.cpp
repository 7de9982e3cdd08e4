/*
 * Gives one bake its access to files: reads are fingerprinted as inputs, and writes are checked
 * and held in memory until the caller collects them.
 */
#include "bake/job.hpp"

#include "platform/ascii.hpp"
#include "platform/files/disk.hpp"
#include "platform/files/paths.hpp"

namespace moss {

BakeJob::BakeJob(std::filesystem::path project, std::string source, Workers& workers)
    : project_(std::move(project)), source_(std::move(source)), workers_(workers) {}

std::string BakeJob::name() const {
  // Without a slash `find` gives npos, and npos + 1 is 0, so the whole source is returned.
  return source_.substr(source_.find('/') + 1);
}

std::string BakeJob::read(const std::string& path) {
  std::optional<std::string> bytes = read_file(project_ / path);
  if (!bytes) throw BakeError("cannot read {}", path);
  inputs_[path] = fingerprint(*bytes);
  return std::move(*bytes);
}

void BakeJob::write(const std::string& packaged_path, std::string bytes) {
  const std::optional<std::filesystem::path> plain = contained_path(packaged_path);
  // "Pet/Body.png" is refused for its capitals, as is a path that `contained_path` does not give
  // back letter for letter.
  if (!plain || plain->generic_string() != packaged_path || lower_case(packaged_path) != packaged_path) {
    throw BakeError("\"{}\" is not a plain path in lower case", packaged_path);
  }
  if (!outputs_.emplace(packaged_path, std::move(bytes)).second)
    throw BakeError("makes {} twice", packaged_path);
}

}  // namespace moss
