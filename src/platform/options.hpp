#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.hpp"
#include "platform/vec2.hpp"

namespace moss {

inline constexpr Size default_window_size{1280, 720};

/// What the command line asks of the game.
struct Options {
  Os os = Os::android;
  Size size = default_window_size;
  bool fullscreen = false;
  std::optional<std::filesystem::path> storage;
  std::optional<std::filesystem::path> settings;
  std::optional<std::filesystem::path> project;
  /// Set when the program was started by the game itself, only to show this text.
  std::optional<std::string> message_box;
};

/// None when the command line asked only for the help or the version, which has then been written to `out`.
/// Throws StartError for a bad flag.
std::optional<Options> parse_options(int argc, const char* const* argv, std::ostream& out);

/// "android", "ios" or "desktop". Throws StartError for any other name.
Os parse_os(std::string_view name);
/// "1280x720". Throws StartError for anything that is not the size of a possible window.
Size parse_size(std::string_view text);

}  // namespace moss
