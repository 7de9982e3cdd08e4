#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "runtime/graphics/draw_state.hpp"
#include "runtime/graphics/redraw.hpp"
#include "runtime/graphics/shader.hpp"
#include "runtime/graphics/sprite.hpp"
#include "runtime/graphics/surface.hpp"
#include "runtime/graphics/text.hpp"
#include "runtime/graphics/text_cache.hpp"
#include "runtime/graphics/vertex_buffer.hpp"
#include "runtime/math/color.hpp"

namespace moss {

class DrawBatch;

/// How a sprite is drawn.
struct Look {
  int frame = 0;
  Vec2 scale{1, 1};
  double angle = 0;  ///< Degrees, counter-clockwise.
  Color blend = colors::white;
  double alpha = 1;  ///< Clamped to 0..1.
};

/// How draw_text writes.
struct TextLook {
  double size = 18;
  Vec2 anchor{0, 0};  ///< The point of the text block at the position: (0, 0) top left, (0.5, 0.5) centre.
  Color color = colors::white;
  double alpha = 1;
  double angle = 0;
};

/// Batched OpenGL ES 3 drawing with premultiplied alpha. Needs a current context for as long as it lives.
/// Outside every target, drawing is discarded.
class Renderer {
 public:
  explicit Renderer(TextRenderer& text);
  ~Renderer();

  /// Puts back what a `use_` call changed.
  class [[nodiscard]] Scope {
   public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    friend Renderer;
    Scope(Renderer& renderer, DrawState state);

    Renderer& renderer_;
    DrawState outer_;
  };

  /// Draws into a surface whose pixels show `view`; without a view, one pixel is one unit. Starts with normal
  /// blending and no shader. With `discard`, drawing into it is skipped at next to no cost.
  Scope use_target(Surface& target);
  Scope use_target(Surface& target, const Rect& view, bool discard = false);
  /// Draws into the part `port` (pixels from the top left) of the surface, which shows `view`, and only what
  /// has changed since the last frame that `redraw` saw drawn there; see Redraw. The scope keeps the draws,
  /// and makes them as it ends.
  Scope use_target(Surface& target, const Rect& port, const Rect& view, Redraw& redraw);
  /// Draws into the part `port` (pixels from the top left) of the window, which shows `view`.
  Scope use_window(Size window, const Rect& port, const Rect& view, bool discard = false);
  /// The same for a window that keeps its pixels from one picture to the next, as the surface above.
  Scope use_window(Size window, const Rect& port, const Rect& view, Redraw& redraw);
  /// Keeps the target and shows another area in it.
  Scope use_view(const Rect& view);
  /// Lets drawing through only inside `area`, given in the view's units, and inside any outer clip.
  Scope use_clip(const Rect& area);
  Scope use_blend(Blend blend);
  Scope use_shader(const Shader& shader);

  /// Uniforms of the shader in use; set them anew in each of its scopes. `values` fills a float, a vector or
  /// an array of either.
  void set_uniform(std::string_view name, std::span<const float> values);
  void set_uniform(std::string_view name, std::initializer_list<double> values);
  void set_uniform(std::string_view name, int value);
  void set_uniform(std::string_view name, double value) { set_uniform(name, {value}); }
  /// The texture repeats.
  void set_sampler(std::string_view name, const Sprite& texture);

  /// The area that the target shows. Draws outside it cost next to nothing.
  const Rect& view() const { return state_.view; }
  bool is_discarding() const { return state_.discard; }

  /// Fills the whole target, also outside a window's port.
  void clear(Color color, double alpha = 1);

  /// A null or skeletal sprite draws nothing.
  void draw(const SpritePtr& sprite, Vec2 at, const Look& look = {});
  /// `placement` takes the sprite's units, around its origin, to the room's.
  void draw(const Sprite& sprite, const Transform& placement, int frame, Color blend, double alpha);
  void draw_stretched(const SpritePtr& sprite, const Rect& area, Color blend = colors::white,
                      double alpha = 1);
  /// `part` is in units from the sprite's top-left corner.
  void draw_part(const SpritePtr& sprite, const Rect& part, Vec2 top_left, double alpha = 1);
  /// Repeats the sprite over the area, one tile having its top-left corner at `anchor`.
  void draw_tiled(const SpritePtr& sprite, const Rect& area, Vec2 anchor);
  void draw(const Surface& surface, const Rect& area, double alpha = 1);
  /// The texture repeats.
  void draw(const VertexBuffer& mesh, Primitive primitive, const SpritePtr& texture);
  void draw(std::span<const Vertex> vertices, Primitive primitive, const SpritePtr& texture = nullptr);

  void fill_rect(const Rect& area, Color color, double alpha = 1);
  void fill_circle(Vec2 centre, double radius, Color color, double alpha = 1);
  void draw_line(Vec2 from, Vec2 to, double width, Color color, double alpha = 1);

  /// For short texts that change: years, debug lines. The rest are rendered once into sprites.
  void draw_text(std::string_view text, Vec2 at, const TextLook& look = {});
  Vec2 measure_text(std::string_view text, double size);

  /// Areas are in pixels from the top left; what lies outside the surface reads as transparent.
  Image read(const Surface& surface);
  Image read(const Surface& surface, const Rect& area);
  Image read_window(Size window);
  /// Copies the picture into the window, which must have its size.
  void show(const Surface& picture);
  void copy(const Surface& from, const Rect& area, Surface& to, Vec2 top_left);
  /// A copy of the surface, one frame with its origin at the top left and all of it inside the bounding box.
  SpritePtr to_sprite(const Surface& surface, double density = 1);

  /// Hands what is batched to the driver; `finish` also waits until it is drawn.
  void flush();
  void finish();

 private:
  /// The sprite's first frame; null when it has no pixels.
  static std::shared_ptr<Texture> texture_of(const Sprite* sprite);
  /// `part` and `placement` are in units from the frame's top-left corner.
  void draw_picture(const Sprite& sprite, int index, const Rect& part, const Transform& placement,
                    const Vertex& tint);

  DrawState state_;
  std::unique_ptr<DrawBatch> batch_;
  TextCache texts_;
  std::vector<float> uniform_values_;
};

}  // namespace moss
