/*
 * Makes a uniquely named folder under the first parent that accepts one, fills it on request, and
 * deletes the whole tree on destruction.
 */
#include "support/temp_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/files/disk.hpp"

namespace moss {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    std::string name = parent / "pocketmoss-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` then holds the real path.
    if (::mkdtemp(name.data())) {
      path_ = name;
      return;
    }
  }
  throw std::system_error(errno, std::generic_category(), "No temporary folder can be made");
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a failed removal passes silently.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view bytes) const {
  if (const std::error_code error = replace_file(path_ / name, bytes)) throw std::system_error(error, name);
  return path_ / name;
}

}  // namespace moss
