/*
 * Parses SVG text with libxml2 into a plain tree of SvgElement, and reads numbers out of its
 * attributes. parse() throws the first fault that the parser reports; without one, convert()
 * copies the nodes, so the tree outlives libxml2's document. The readers of numbers share
 * parse_numbers() and turn its empty result into a BakeError with the element's line.
 */
#include "bake/svg/svg_element.hpp"

#include <algorithm>
#include <memory>
#include <sstream>

#include <libxml/parser.h>

#include "bake/bake_error.hpp"
#include "platform/ascii.hpp"

namespace moss {
namespace {

constexpr double max_number = 1e6;

std::string as_string(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

SvgElement convert(const xmlNode& node) {
  SvgElement element{.name = as_string(node.name), .line = static_cast<int>(xmlGetLineNo(&node))};
  for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlNodeListGetString(node.doc, attribute->children, 1),
                                                      xmlFree);
    const std::string key = as_string(attribute->name);
    // Attributes with a namespace prefix are dropped, except that xlink:href is kept as plain
    // href.
    if (!attribute->ns || key == "href") element.attributes[key] = as_string(value.get());
  }
  for (const xmlNode* child = node.children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) element.children.push_back(convert(*child));
    // Blank runs between elements are left out. Text gets no name, which marks it as text, and its
    // line stays 0.
    if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)) {
      element.children.push_back({.text = as_string(child->content)});
    }
  }
  return element;
}

/// Empty unless the text is `count` numbers and nothing else.
std::vector<double> parse_numbers(std::string text, std::size_t count) {
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream in(text);
  std::vector<double> numbers(count);
  for (double& number : numbers) {
    if (!(in >> number) || std::abs(number) > max_number) return {};
  }
  // Anything left over makes the result empty: "1, 2" holds two numbers, "1 2 3" does not. The
  // question is eof() and not the stream's state, because ws may set the fail bit when the last
  // number already ended the text.
  return (in >> std::ws).eof() ? numbers : std::vector<double>{};
}

}  // namespace

SvgElement SvgElement::parse(const std::string& xml) {
  // A static local is initialised once even when several threads arrive together, and the others
  // wait until libxml2 is ready.
  [[maybe_unused]] static const bool ready_for_threads = (xmlInitParser(), true);
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                            xmlFreeParserCtxt);

  // The first fault is the one to mend; the parser itself remembers only the last.
  std::string fault;
  // The handler is a C callback and can capture nothing, so the string reaches it through the
  // parser's _private pointer.
  parser->_private = &fault;
  parser->sax->serror = [](void* context, xmlError* error) {
    auto& first = *static_cast<std::string*>(static_cast<xmlParserCtxt*>(context)->_private);
    if (first.empty() && error->level >= XML_ERR_ERROR) {
      first = fmt::format("line {}: {}", error->line, trim_blanks(error->message));
    }
  };
  // NOCDATA turns CDATA sections, common around style sheets, into text nodes; convert() would
  // pass over them otherwise. NONET forbids fetching over the network.
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOCDATA),
      xmlFreeDoc);
  if (!fault.empty()) throw BakeError("{}", fault);
  const xmlNode* root = xmlDocGetRootElement(document.get());
  if (!root || as_string(root->name) != "svg") throw BakeError("not an SVG file");
  return convert(*root);
}

// The view points into this element's attributes and must not outlive them. An absent attribute
// and an empty one look alike here; has() tells them apart.
std::string_view SvgElement::attribute(std::string_view key) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? std::string_view{} : found->second;
}

std::optional<double> SvgElement::positive_number(std::string_view key) const {
  // Only absence gives none. An attribute that is present but empty throws, as it does in point()
  // and rect().
  if (!has(key)) return std::nullopt;
  const std::vector<double> numbers = parse_numbers(std::string(attribute(key)), 1);
  if (numbers.empty() || numbers[0] <= 0) throw BakeError("line {}: {} must be a number above 0", line, key);
  return numbers[0];
}

std::optional<Vec2> SvgElement::point(std::string_view key) const {
  if (!has(key)) return std::nullopt;
  const std::vector<double> numbers = parse_numbers(std::string(attribute(key)), 2);
  if (numbers.empty()) throw BakeError("line {}: {} must be \"x y\"", line, key);
  return Vec2{numbers[0], numbers[1]};
}

std::optional<Rect> SvgElement::rect(std::string_view key) const {
  if (!has(key)) return std::nullopt;
  const std::vector<double> numbers = parse_numbers(std::string(attribute(key)), 4);
  if (numbers.empty() || numbers[2] <= 0 || numbers[3] <= 0) {
    throw BakeError("line {}: {} must be \"x y width height\"", line, key);
  }
  return Rect::at({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

// Parents come before their children, and siblings in order. SvgDocument::index() relies on this
// to keep the styles of a file in sequence.
void SvgElement::for_each(const std::function<void(const SvgElement&)>& visit) const {
  visit(*this);
  for (const SvgElement& child : children) child.for_each(visit);
}

}  // namespace moss
