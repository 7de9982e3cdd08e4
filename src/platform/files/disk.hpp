#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace moss {

/// An open file or socket of the system, closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

  /// False when not all of the bytes could be written.
  bool write(std::string_view bytes) const;

 private:
  int number_;
};

bool is_file(const std::filesystem::path& file);

/// At most `limit` bytes from the start of the file.
std::optional<std::string> read_file(const std::filesystem::path& file,
                                     std::size_t limit = std::string::npos);

/// Makes the file's folders and replaces it, so that even a power cut leaves either all of the old bytes or
/// all of the new.
std::error_code replace_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace moss
