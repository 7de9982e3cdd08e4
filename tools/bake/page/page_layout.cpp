/*
 * Walks the page's SVG tree depth first and splits it into bones and layers. The region list is
 * read before the walk, because each layer turns its class names into indices of that list. During
 * the walk a stack holds the groups that are open, and layers and pivots both pass through it:
 * shapes are wrapped in copies of those groups, so that their transforms still apply. A bone's
 * index is its place in the list, so parents always come before their children.
 */
#include "bake/page/page_layout.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "bake/bake_error.hpp"

namespace moss {
namespace {

/// The classes that the page's style sheet gives a rule, in their order.
std::vector<std::string> listed_regions(const SvgElement& root) {
  std::vector<std::string> regions;
  for (const SvgElement& child : root.children) {
    if (child.name != "style" || child.children.empty()) continue;
    const std::string& css = child.children.front().text;
    // Takes the name from the dot to the next space or brace, then skips past the closing brace,
    // so that a dot inside a rule is not taken for a class. ".sky{opacity:.5} .sea {}" gives "sky"
    // and "sea".
    for (std::size_t dot = css.find('.'); dot != std::string::npos; dot = css.find('.', css.find('}', dot))) {
      regions.push_back(css.substr(dot + 1, css.find_first_of(" {", dot) - dot - 1));
    }
  }
  return regions;
}

// Looks at all depths, so that a plain group with a bone somewhere inside is opened up instead of
// being taken whole as a shape.
bool holds_a_bone(const SvgElement& element) {
  return element.has("data-bone") ||
         std::any_of(element.children.begin(), element.children.end(), holds_a_bone);
}

class LayoutReader {
 public:
  explicit LayoutReader(const SvgDocument& page) : page_(page) {}

  PageLayout read() && {
    layout_.regions = listed_regions(page_.root());
    // Bone 0 must be there before the walk, as shapes outside every marked group belong to it.
    layout_.bones.push_back({.name = "page"});
    read_group(page_.root(), 0);
    return std::move(layout_);
  }

 private:
  void read_group(const SvgElement& group, int bone) {
    // Pushed before add_bone, whose pivot is placed through the bone's own transform too.
    groups_.push_back(&group);
    if (group.has("data-bone")) bone = add_bone(group, bone);
    std::vector<SvgElement> shapes;
    for (const SvgElement& child : group.children) {
      if (child.name == "defs" || child.name == "style") continue;
      if (holds_a_bone(child)) {
        // A bone ends the run of shapes before it, which keeps the layers in drawing order: shapes
        // a and b, a bone, then shape c give the layer {a, b}, the bone's layers, and {c}. The
        // exchange leaves an empty list for the next run.
        add_layer(std::exchange(shapes, {}), bone);
        read_group(child, bone);
      } else {
        shapes.push_back(child);
      }
    }
    add_layer(std::move(shapes), bone);
    groups_.pop_back();
  }

  int add_bone(const SvgElement& group, int parent) {
    if (group.name != "g") throw BakeError("line {}: only a <g> can be a bone", group.line);
    layout_.bones.push_back({.name = std::string(group.attribute("data-bone")),
                             .parent = parent,
                             .pivot = place_on_page(group.point("data-pivot").value_or(Vec2{0, 0})),
                             .hidden = group.has("data-hidden")});
    return static_cast<int>(layout_.bones.size()) - 1;
  }

  void add_layer(std::vector<SvgElement> shapes, int bone) {
    if (shapes.empty()) return;
    SvgElement placed = inside_groups(std::move(shapes));
    // The set sorts the numbers and drops repeats: 3, 1, 3 becomes {1, 3}.
    std::set<int> regions;
    placed.for_each([&](const SvgElement& element) {
      if (element.has("class")) regions.insert(region_number(element));
    });
    layout_.layers.push_back({bone, std::move(placed), {regions.begin(), regions.end()}});
  }

  // Compares the whole class attribute, so an element that names two classes matches no region and
  // throws.
  int region_number(const SvgElement& element) const {
    const std::string_view name = element.attribute("class");
    const auto found = std::find(layout_.regions.begin(), layout_.regions.end(), name);
    if (found == layout_.regions.end()) {
      throw BakeError("line {}: the <style> lists no region \"{}\"", element.line, name);
    }
    return static_cast<int>(found - layout_.regions.begin());
  }

  // Wraps from the innermost group outwards; after each turn the list holds just the newest
  // wrapper. The stack must not be empty, or only the first shape would come back.
  SvgElement inside_groups(std::vector<SvgElement> shapes) const {
    // NOLINTNEXTLINE(modernize-loop-convert): the linter cannot read the reversed view that it asks for.
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
      SvgElement copy{.name = "g",
                      .line = (*group)->line,
                      .attributes = (*group)->attributes,
                      .children = std::exchange(shapes, {})};
      shapes.push_back(std::move(copy));
    }
    return std::move(shapes.front());
  }

  /// Draws a dot at a point of the innermost group, and looks where the transforms have taken it.
  Vec2 place_on_page(Vec2 point) const {
    constexpr double precision = 8;
    // Has its own fill and stroke, so that it inherits neither from its groups. The middle of its
    // box is where the point lands.
    const SvgElement dot{.name = "circle",
                         .attributes = {{"cx", std::to_string(point.x)},
                                        {"cy", std::to_string(point.y)},
                                        {"r", "2"},
                                        {"fill", "#000"},
                                        {"stroke", "none"}}};
    const std::optional<Rect> seen = page_.drawing(inside_groups({dot})).visible_box(precision);
    if (!seen) throw BakeError("line {}: the bone's pivot is clipped away", groups_.back()->line);
    return seen->centre();
  }

  const SvgDocument& page_;
  std::vector<const SvgElement*> groups_;  ///< From the root down to the one being read.
  PageLayout layout_;
};

}  // namespace

PageLayout read_page_layout(const SvgDocument& page) {
  return LayoutReader(page).read();
}

}  // namespace moss
