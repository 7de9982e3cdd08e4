/*
 * Runs Dear ImGui inside the game's own loop. In each step begin hands over the pointer, keys and
 * text and opens one window over the whole area; the widget calls then fill it, and end turns them
 * into draw lists. The draw method replays those lists through the game's renderer, with the glyph
 * sheet made in the constructor as their texture. Dear ImGui works on a global current context, so
 * begin and draw select this kit's own first.
 */
#include "shell/dev/widget_kit.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <imgui.h>

#include "runtime/time.hpp"

namespace moss {
namespace {

constexpr std::string_view font_file = "fonts/main.ttf";
constexpr float font_size = 20;
// Glyphs are rasterised at 20 * 2 = 40 pixels and shown at half that scale, which keeps them sharp
// when the view is enlarged.
constexpr float font_density = 2;

/// Escape is missing on purpose: Backspace is the back key too, and would undo what has been typed.
constexpr std::pair<ImGuiKey, Key> editing_keys[]{
    {ImGuiKey_Backspace, Key::erase},  {ImGuiKey_Enter, Key::enter}, {ImGuiKey_LeftArrow, Key::left},
    {ImGuiKey_RightArrow, Key::right}, {ImGuiKey_Home, Key::home},   {ImGuiKey_End, Key::end}};

/// Dear ImGui aborts on a slider that reaches further.
constexpr int longest_slider = std::numeric_limits<int>::max() / 2;

ImVec2 to_kit(Vec2 v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

ImU32 to_kit(Color color) {
  return IM_COL32(color.red(), color.green(), color.blue(), 255);
}

Vertex to_vertex(const ImDrawVert& vertex) {
  // Dear ImGui packs a colour into 32 bits, and its shift macros say where each channel sits; the
  // cast keeps the low eight bits.
  const auto channel = [&](int shift) { return static_cast<std::uint8_t>(vertex.col >> shift); };
  return {.x = vertex.pos.x,
          .y = vertex.pos.y,
          .red = channel(IM_COL32_R_SHIFT),
          .green = channel(IM_COL32_G_SHIFT),
          .blue = channel(IM_COL32_B_SHIFT),
          .alpha = channel(IM_COL32_A_SHIFT),
          .u = vertex.uv.x,
          .v = vertex.uv.y};
}

/// Without the game's font, the kit falls back to its own.
void load_font(ImGuiIO& io, const Package& package) {
  const auto file = package.locate(font_file);
  if (!file) return;
  ImFontConfig config;
  config.OversampleH = 1;
  io.Fonts->AddFontFromFileTTF(file->c_str(), font_size * font_density, &config);
  io.FontGlobalScale = 1 / font_density;
}

SpritePtr render_glyphs(ImFontAtlas& atlas) {
  unsigned char* coverage = nullptr;
  Size size{0, 0};
  // This call also builds the atlas, which must happen before the first NewFrame and after the
  // fonts have been added.
  atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
  Image image = Image::blank(size);
  // The atlas has one byte per pixel, and that byte is repeated in every channel of the image.
  // With four bytes per pixel, image bytes 4 to 7 all come from coverage[1].
  for (std::size_t i = 0; i < image.bytes.size(); ++i) image.bytes[i] = coverage[i / bytes_per_pixel];
  return std::make_shared<Sprite>(std::move(image));
}

void set_style(ImGuiStyle& style) {
  ImGui::StyleColorsLight(&style);
  style.WindowPadding = {0, 0};
  // The vertical padding is (32 - 20) / 2 = 6, so a frame around one line of text is exactly
  // default_size.y high.
  style.FramePadding = {4, (static_cast<float>(WidgetKit::default_size.y) - font_size) / 2};
  style.ItemInnerSpacing = {8, 0};
  style.FrameBorderSize = 1;
  style.FrameRounding = style.GrabRounding = 6;
  style.GrabMinSize = 16;
  style.AntiAliasedLinesUseTex = false;
  style.Colors[ImGuiCol_Button] = ImColor(to_kit(colors::white));
}

// Returning 1 makes Dear ImGui drop the character, and 0 lets it in.
int drop_all_but_digits(ImGuiInputTextCallbackData* typed) {
  return typed->EventChar < '0' || typed->EventChar > '9' ? 1 : 0;
}

void place_next(Vec2 at, double width) {
  ImGui::SetCursorScreenPos(to_kit(at));
  ImGui::SetNextItemWidth(static_cast<float>(width));
}

}  // namespace

WidgetKit::WidgetKit(const Package& package, Vec2 area)
    : context_(ImGui::CreateContext(), ImGui::DestroyContext) {
  // The context has to be current before GetIO or GetStyle can be used.
  ImGui::SetCurrentContext(context_.get());
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name, Dear ImGui keeps no window settings on disk.
  io.IniFilename = nullptr;
  io.DisplaySize = to_kit(area);
  // Time advances by one room step per frame, whatever the real time was, so begin belongs in each
  // step exactly once.
  io.DeltaTime = 1.0F / room_speed;
  // Our key codes serve as indexes into KeysDown, so each of them must fit that array. The loop in
  // begin fills the same slots.
  for (const auto& [theirs, ours] : editing_keys) io.KeyMap[theirs] = static_cast<int>(ours);
  load_font(io, package);
  glyphs_ = render_glyphs(*io.Fonts);
  set_style(ImGui::GetStyle());
}

void WidgetKit::begin(Input& input, Pointer pointer) {
  ImGui::SetCurrentContext(context_.get());
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = to_kit(pointer.at);
  io.MouseDown[ImGuiMouseButton_Left] = pointer.down;
  io.KeyShift = input.held(Key::shift);
  for (const auto& [theirs, ours] : editing_keys) io.KeysDown[io.KeyMap[theirs]] = input.held(ours);
  io.AddInputCharactersUTF8(input.typed().c_str());

  // NewFrame refreshes WantTextInput, so the presses can be taken out only after it. By then the
  // kit has its own copy of the keys and text. The loop relies on consume removing the key from
  // the list.
  ImGui::NewFrame();
  while (io.WantTextInput && !input.pressed_keys().empty()) input.consume(input.pressed_keys().front());

  // The window starts at the origin and has no padding, so a widget's screen position is also its
  // room position.
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("widgets", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
}

void WidgetKit::end() {
  ImGui::End();
  ImGui::Render();
}

void WidgetKit::draw(Renderer& renderer) const {
  ImGui::SetCurrentContext(context_.get());
  const ImDrawData* frame = ImGui::GetDrawData();
  // There is no draw data until end has run for the first time.
  if (!frame || renderer.is_discarding()) return;

  std::vector<Vertex> triangles;
  for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      triangles.clear();
      for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        // Indexes count from the start of the list's vertices. VtxOffset stays zero as long as the
        // constructor does not announce support for it in the backend flags.
        triangles.push_back(to_vertex(list->VtxBuffer[index]));
      }
      // ClipRect holds two corners, not a corner and a size. The clip is kept in a local so that
      // it lasts through the draw below.
      const ImVec4& area = command.ClipRect;
      const auto clip = renderer.use_clip({area.x, area.y, area.z, area.w});
      renderer.draw(triangles, Primitive::triangle_list, glyphs_);
    }
  }
}

void WidgetKit::label(const std::string& text, Vec2 at) {
  // Text has no frame, so it is moved down by the frame padding: a label at y 100 starts at 106,
  // level with the text of a button at y 100.
  ImGui::SetCursorScreenPos(to_kit(at + Vec2{0, ImGui::GetStyle().FramePadding.y}));
  ImGui::TextUnformatted(text.c_str());
}

bool WidgetKit::button(const std::string& label, Vec2 at, double width, std::optional<Color> color) {
  std::vector<std::pair<ImGuiCol, Color>> paints;
  if (color)
    paints = {{ImGuiCol_Button, *color}, {ImGuiCol_ButtonHovered, *color}, {ImGuiCol_Text, colors::white}};
  for (const auto& [part, paint] : paints) ImGui::PushStyleColor(part, to_kit(paint));
  place_next(at, width);
  const bool clicked = ImGui::Button(label.c_str(), to_kit({width, default_size.y}));
  // As many colours are popped as were pushed, which is none when no colour was given.
  ImGui::PopStyleColor(static_cast<int>(paints.size()));
  return clicked;
}

bool WidgetKit::checkbox(const std::string& label, Vec2 at, bool& checked) {
  place_next(at, default_size.x);
  return ImGui::Checkbox(label.c_str(), &checked);
}

bool WidgetKit::digit_field(const std::string& placeholder, Vec2 at, std::string& digits, std::size_t most) {
  place_next(at, default_size.x);
  // The string is stretched to give Dear ImGui room to write, and its terminator is the extra byte
  // in `most + 1`. With `most` 4, "12" is padded with two zero characters; once a 3 is typed,
  // strlen cuts the string back to "123".
  digits.resize(most);
  const bool changed =
      ImGui::InputTextWithHint(("##" + placeholder).c_str(), placeholder.c_str(), digits.data(), most + 1,
                               ImGuiInputTextFlags_CallbackCharFilter, drop_all_but_digits);
  digits.resize(std::strlen(digits.c_str()));
  return changed;
}

bool WidgetKit::slider(const std::string& label, Vec2 at, double width, int& value, int max) {
  place_next(at, width);
  // A negative `max` becomes 0. NoInput turns off typing a value into the slider, which could
  // otherwise go past its ends.
  return ImGui::SliderInt(label.c_str(), &value, 0, std::clamp(max, 0, longest_slider), "%d",
                          ImGuiSliderFlags_NoInput);
}

}  // namespace moss
