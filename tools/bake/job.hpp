#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/bake_error.hpp"
#include "bake/ledger.hpp"
#include "bake/workers.hpp"

namespace moss {

/// The baking of one source. Whatever it reads through `read` is watched for changes; whatever it gives to
/// `write` is packaged once it has succeeded. It fails by throwing. Only one thread may read and write.
class BakeJob {
 public:
  BakeJob(std::filesystem::path project, std::string source, Workers& workers);

  /// Relative to the project: "art/pet/body.svg".
  const std::string& source() const { return source_; }
  /// The source without its first folder: "pet/body.svg".
  std::string name() const;
  /// For work that is worth splitting further.
  Workers& workers() const { return workers_; }

  /// A file, by its path from the project.
  std::string read(const std::string& path);
  void write(const std::string& packaged_path, std::string bytes);

  const Fingerprints& inputs() const { return inputs_; }
  const std::map<std::string, std::string>& outputs() const { return outputs_; }

 private:
  std::filesystem::path project_;
  std::string source_;
  Workers& workers_;
  Fingerprints inputs_;
  std::map<std::string, std::string> outputs_;
};

}  // namespace moss
