#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/svg/svg_drawing.hpp"
#include "bake/svg/svg_element.hpp"

namespace moss {

/// Whether the element is a picture of a sheet: a group whose id ends in ".png".
bool is_picture(const SvgElement& element);

/// An SVG file together with all that it names in `data-uses`. Several threads may draw from it at once.
class SvgDocument {
 public:
  using Reader = std::function<std::string(const std::string& path)>;

  /// `read` gets paths as "art/shared/style.svg". Throws BakeError, also for a reference to an unknown id.
  SvgDocument(const std::string& path, const Reader& read);
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  const SvgElement& root() const { return files_.front(); }

  /// Decides which children of an element are drawn.
  using ChildFilter = std::function<bool(const SvgElement&)>;

  /// One element alone (or the root: everything), with the paint that it inherits. It keeps its own transform
  /// unless it is a picture; its ancestors' transforms play no part.
  SvgDrawing drawing(const SvgElement& element, const ChildFilter& keep = {}) const;

 private:
  void index(const SvgElement& file);
  std::string definitions_for(std::vector<std::string> ids) const;

  std::deque<SvgElement> files_;  ///< The document's own comes first, and its ids win.
  std::map<std::string, const SvgElement*, std::less<>> by_id_;
  std::map<const SvgElement*, const SvgElement*> parents_;
  std::vector<const SvgElement*> styles_;
};

}  // namespace moss
