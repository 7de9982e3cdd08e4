/*
 * Loads an SVG file and the sheets it uses, and cuts single elements out of them as markup that
 * stands on its own. The constructor reads the files in turn while index() fills the maps of ids,
 * parents and styles, which point into files_. drawing() writes an element inside groups that
 * carry its ancestors' paint, and Markup collects the ids it meets on the way. definitions_for()
 * then writes the elements with those ids, and whatever they refer to in turn, in front of the
 * body.
 */
#include "bake/svg/svg_document.hpp"

#include <algorithm>
#include <set>
#include <sstream>

#include "bake/bake_error.hpp"

namespace moss {
namespace {

/// The ids that the element itself refers to. A reference to another file is given whole, and so is never
/// found.
std::vector<std::string> references(const SvgElement& element) {
  std::vector<std::string> ids;
  const auto add = [&](std::string_view target) {
    if (target.starts_with('#')) target.remove_prefix(1);
    ids.emplace_back(target);
  };
  const auto add_urls = [&](std::string_view text) {
    constexpr std::string_view opening = "url(";
    for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening)) {
      // Skips quotes and blanks after the bracket, so url('#glow') and url(#glow) both give
      // "glow". When nothing follows, min() turns npos into the end of the text.
      text.remove_prefix(std::min(text.find_first_not_of("'\" ", at + opening.size()), text.size()));
      add(text.substr(0, text.find_first_of("'\" )")));
    }
  };
  if (element.has("href")) add(element.attribute("href"));
  for (const auto& [key, value] : element.attributes) add_urls(value);
  add_urls(element.text);
  return ids;
}

/// Writes elements as text, and notes what they refer to.
class Markup {
 public:
  /// Without any ids: what is referred to is written once more, among the definitions.
  void write(const SvgElement& element, SvgElement::Attributes attributes,
             const SvgDocument::ChildFilter& keep = {}) {
    if (element.name.empty()) {
      note_references(element);
      write_escaped(element.text);
      return;
    }
    open({.name = element.name, .attributes = std::move(attributes)});
    write_children(element, keep);
    text += "</" + element.name + ">";
  }

  void write_children(const SvgElement& element, const SvgDocument::ChildFilter& keep) {
    // The filter is asked about direct children only. The call of write() below goes without it,
    // so deeper elements are all written, except defs.
    for (const SvgElement& child : element.children) {
      if (child.name == "defs" || (keep && !keep(child))) continue;
      SvgElement::Attributes anonymous = child.attributes;
      anonymous.erase("id");
      write(child, std::move(anonymous));
    }
  }

  /// Where a picture lies on its sheet is no part of it.
  void write_alone(const SvgElement& element, const SvgDocument::ChildFilter& keep = {}) {
    SvgElement::Attributes attributes = element.attributes;
    if (is_picture(element)) attributes.erase("transform");
    write(element, std::move(attributes), keep);
  }

  void open(const SvgElement& element) {
    note_references(element);
    text += "<" + element.name;
    for (const auto& [key, value] : element.attributes) {
      text += " " + key + "=\"";
      write_escaped(value);
      text += '"';
    }
    text += '>';
  }

  std::string text;
  std::vector<std::string> wanted_ids;

 private:
  void note_references(const SvgElement& element) {
    for (std::string& id : references(element)) wanted_ids.push_back(std::move(id));
  }

  void write_escaped(std::string_view plain) {
    for (const char letter : plain) {
      // A letter with a meaning in XML is written as its number, 38 for '&'. The bytes of longer
      // UTF-8 letters match none of the four and pass unchanged.
      if (std::string_view("<>&\"").find(letter) == std::string_view::npos) {
        text += letter;
      } else {
        text += fmt::format("&#{};", static_cast<int>(letter));
      }
    }
  }
};

/// A group that hands down what the element does, and does nothing else.
SvgElement inherited_paint(const SvgElement& ancestor) {
  // The erased attributes act on the ancestor as a whole and are not inherited in SVG. They go
  // before open() sees the group, so an ancestor's mask brings in no definition either.
  SvgElement group{.name = "g", .attributes = ancestor.attributes};
  for (const char* key : {"id", "transform", "opacity", "clip-path", "mask", "filter", "display"}) {
    group.attributes.erase(key);
  }
  return group;
}

}  // namespace

bool is_picture(const SvgElement& element) {
  return element.name == "g" && element.attribute("id").ends_with(".png");
}

SvgDocument::SvgDocument(const std::string& path, const Reader& read) {
  std::vector<std::string> paths{path};
  // Goes by number because paths grows inside the loop. A name already listed is not added again,
  // which also ends circles of sheets that use each other.
  for (std::size_t next = 0; next < paths.size(); ++next) {
    try {
      index(files_.emplace_back(SvgElement::parse(read(paths[next]))));
    } catch (const BakeError& error) {
      if (next == 0) throw;
      throw BakeError("in {}: {}", paths[next], error.what());
    }
    std::istringstream uses{std::string(files_.back().attribute("data-uses"))};
    for (std::string name; uses >> name;) {
      if (name.ends_with(',')) name.pop_back();
      if (std::count(paths.begin(), paths.end(), "art/" + name) == 0) paths.push_back("art/" + name);
    }
  }

  // Only the document's own references are checked here. Those of a used sheet are looked up in
  // definitions_for(), when a drawing needs them.
  root().for_each([this](const SvgElement& element) {
    for (const std::string& id : references(element)) {
      if (!by_id_.contains(id)) throw BakeError("line {}: nothing has the id \"{}\"", element.line, id);
    }
  });
}

void SvgDocument::index(const SvgElement& file) {
  // A repeated id is a fault within one file only. Across files, emplace() below keeps the element
  // that came first.
  std::set<std::string_view> ids;
  // Styles of files read earlier must stay behind those of this one, since CSS lets the later of
  // two equal rules win. With A and B present, a file with C and D gives C A B, then C D A B.
  const auto stronger_styles = static_cast<std::ptrdiff_t>(styles_.size());
  file.for_each([&](const SvgElement& element) {
    for (const SvgElement& child : element.children) parents_[&child] = &element;
    if (element.name == "style") styles_.insert(styles_.end() - stronger_styles, &element);
    const std::string_view id = element.attribute("id");
    if (id.empty()) return;
    if (!ids.insert(id).second) throw BakeError("line {}: the id \"{}\" is taken", element.line, id);
    by_id_.emplace(id, &element);
  });
}

SvgDrawing SvgDocument::drawing(const SvgElement& element, const ChildFilter& keep) const {
  const bool is_root = &element == &root();
  std::vector<const SvgElement*> ancestors;
  // The root has no parent to be found below, so its own paint is added here and only its children
  // are written.
  if (is_root) ancestors.push_back(&element);
  for (auto up = parents_.find(&element); up != parents_.end(); up = parents_.find(up->second)) {
    ancestors.insert(ancestors.begin(), up->second);
  }

  Markup body;
  for (const SvgElement* ancestor : ancestors) body.open(inherited_paint(*ancestor));
  if (is_root) {
    body.write_children(element, keep);
  } else {
    body.write_alone(element, keep);
  }
  for (std::size_t open = ancestors.size(); open > 0; --open) body.text += "</g>";
  return SvgDrawing(definitions_for(std::move(body.wanted_ids)) + body.text);
}

/// Only what is needed, so that a picture costs the same on a sheet of any size.
std::string SvgDocument::definitions_for(std::vector<std::string> ids) const {
  Markup markup{.text = "<defs>", .wanted_ids = std::move(ids)};
  // Definitions stand inside the root's paint too, and open() notes what that paint refers to.
  markup.open(inherited_paint(root()));
  for (const SvgElement* style : styles_) markup.write_alone(*style);

  // write_alone() may add ids to wanted_ids during the loop. This set gives each id one copy and
  // ends circles of elements that refer to each other.
  std::set<std::string> written;
  while (!markup.wanted_ids.empty()) {
    const std::string id = std::move(markup.wanted_ids.back());
    markup.wanted_ids.pop_back();
    const auto found = by_id_.find(id);
    if (found == by_id_.end()) throw BakeError("a used sheet refers to the id \"{}\", which nothing has", id);
    if (written.insert(id).second) markup.write_alone(*found->second);
  }
  return markup.text + "</g></defs>";
}

}  // namespace moss
