#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/math/geometry.hpp"

namespace moss {

/// An element of an SVG file, or a run of text within one. Names are without their namespace.
struct SvgElement {
  using Attributes = std::map<std::string, std::string, std::less<>>;

  /// Throws BakeError.
  static SvgElement parse(const std::string& xml);

  /// Empty when absent.
  std::string_view attribute(std::string_view key) const;
  bool has(std::string_view key) const { return attributes.contains(key); }
  /// An attribute of numbers; none when absent. These throw BakeError where it holds anything else.
  std::optional<double> positive_number(std::string_view key) const;
  std::optional<Vec2> point(std::string_view key) const;
  std::optional<Rect> rect(std::string_view key) const;

  /// This and everything within it, in the order of the file.
  void for_each(const std::function<void(const SvgElement&)>& visit) const;

  std::string name;  ///< Empty for text.
  std::string text;
  int line = 0;
  Attributes attributes;
  std::vector<SvgElement> children;
};

}  // namespace moss
