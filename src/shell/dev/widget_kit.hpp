#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/input.hpp"
#include "platform/package.hpp"
#include "runtime/graphics/renderer.hpp"

struct ImGuiContext;

namespace moss {

/// Dear ImGui, fed by our input and drawn by our renderer. Each step names its widgets anew, between begin
/// and end; each stands with its top-left corner at a room position and says whether it was just used.
class WidgetKit {
 public:
  static constexpr Vec2 default_size{200, 32};

  struct Pointer {
    Vec2 at{0, 0};
    bool down = false;
  };

  /// `area` is the part of the room, from its top-left corner, that widgets may fill.
  WidgetKit(const Package& package, Vec2 area);

  /// While a field is being typed in, the step's key presses are taken out of `input`.
  void begin(Input& input, Pointer pointer);
  void end();
  void draw(Renderer& renderer) const;

  void label(const std::string& text, Vec2 at);
  /// White, unless it is given a dark colour.
  bool button(const std::string& label, Vec2 at, double width = default_size.x,
              std::optional<Color> color = std::nullopt);
  bool checkbox(const std::string& label, Vec2 at, bool& checked);
  /// Takes digits only, and no more than `most`.
  bool digit_field(const std::string& placeholder, Vec2 at, std::string& digits, std::size_t most);
  /// Whole numbers from 0 to `max`.
  bool slider(const std::string& label, Vec2 at, double width, int& value, int max);

 private:
  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
  SpritePtr glyphs_;
};

}  // namespace moss
