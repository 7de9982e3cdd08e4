/*
 * Turns the program's arguments into Options with CLI11, and the texts for a system and a window
 * size into values. Both text parsers throw a StartError that quotes the text they refuse.
 */
#include "platform/options.hpp"

#include <charconv>

#include <fmt/format.h>

#include "platform/command_line.hpp"
#include "platform/names.hpp"
#include "platform/start_error.hpp"

namespace moss {
namespace {

constexpr int longest_side = 8192;

std::optional<int> parse_side(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end refuses "12a". An empty text, or a number too large for an int,
  // leaves `side` at 0, which the range check refuses.
  if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > longest_side)
    return std::nullopt;
  return side;
}

}  // namespace

std::optional<Options> parse_options(int argc, const char* const* argv, std::ostream& out) {
  Options options;
  CLI::App app("Pocketmoss, a little green pet to look after.", "pocketmoss");
  app.set_version_flag("--version", "Pocketmoss " POCKETMOSS_VERSION);
  add_game_options(app, options.os, options.size, options.project);
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--storage", options.storage, "Where the game is saved")->type_name("DIR");
  app.add_option("--settings", options.settings, "Used in place of data/platform.json")->type_name("FILE");
  app.add_option("--message-box", options.message_box)->group("");  // An empty group hides it from the help.

  if (!parse_command_line(app, argc, argv, out)) return std::nullopt;
  return options;
}

Os parse_os(std::string_view name) {
  // The names must stand in the order of the Os enumerators, because the position found is cast to
  // the enum.
  if (const auto os = enum_named<Os>(name, {"android", "ios", "desktop"})) return *os;
  throw StartError(fmt::format("The platform must be android, ios or desktop, not \"{}\".", name));
}

Size parse_size(std::string_view text) {
  // Splits at the first "x": "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" as the
  // height, which is refused.
  if (const auto cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = parse_side(text.substr(0, cross));
    const auto height = parse_side(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw StartError(
      fmt::format("The size must be like 1280x720, with sides up to {}, not \"{}\".", longest_side, text));
}

}  // namespace moss
