#include "shell/dev/widget_kit.hpp"

// The browser version has no developer tools, so nothing ever makes a kit there; this keeps the developer
// menu's code building without Dear ImGui.

namespace moss {

WidgetKit::WidgetKit(const Package& /*package*/, Vec2 /*area*/) : context_(nullptr, [](ImGuiContext*) {}) {}

void WidgetKit::begin(Input& /*input*/, Pointer /*pointer*/) {}
void WidgetKit::end() {}
void WidgetKit::draw(Renderer& /*renderer*/) const {}

void WidgetKit::label(const std::string& /*text*/, Vec2 /*at*/) {}

bool WidgetKit::button(const std::string& /*label*/, Vec2 /*at*/, double /*width*/,
                       std::optional<Color> /*color*/) {
  return false;
}

bool WidgetKit::checkbox(const std::string& /*label*/, Vec2 /*at*/, bool& /*checked*/) {
  return false;
}

bool WidgetKit::digit_field(const std::string& /*placeholder*/, Vec2 /*at*/, std::string& /*digits*/,
                            std::size_t /*most*/) {
  return false;
}

bool WidgetKit::slider(const std::string& /*label*/, Vec2 /*at*/, double /*width*/, int& /*value*/,
                       int /*max*/) {
  return false;
}

}  // namespace moss
