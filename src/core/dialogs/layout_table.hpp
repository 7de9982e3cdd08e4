#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/vec2.hpp"

namespace moss {

/// A layout table's source is one line for each key,
///
///     case "pause_text": return [0, 36];
///
/// closed by a marker line, above which the layout editor adds new keys.
inline constexpr std::string_view layout_marker = "// The layout editor adds new keys above this line.";

using LayoutPositions = std::map<std::string, Vec2, std::less<>>;

LayoutPositions parse_layout_table(std::string_view source);

std::string layout_line(std::string_view key, Vec2 position);

/// The source with that key's line replaced or added. None when it holds neither the key nor the marker.
std::optional<std::string> with_layout_position(std::string_view source, std::string_view key, Vec2 position);

}  // namespace moss
