/*
 * Turns triangles into OpenGL calls, joining neighbours that share texture, sampling and solidity.
 * Added vertices wait in `vertices_` until a flush, which `switch_to` asks for when the paint
 * changes; `next_call` then pairs them with the draw state as it is at that moment. Submitting
 * hands the call to the state's recording or makes it at once, and both ways of running a call end
 * in `make`, which issues the draws and clears. Meshes and clears flush first, so that the order
 * of drawing is kept.
 */
#include "runtime/graphics/gl/draw_batch.hpp"

#include <cstddef>
#include <cstdint>

namespace moss {
namespace {

// A software driver runs a bare texture lookup twice as fast as a tinted one, so each case has its program.
constexpr Shader untinted{.name = "untinted",
                          .fragment = "vec4 shade() { return texture(s_texture, v_uv); }"};
constexpr Shader tinted{.name = "tinted"};
constexpr Shader untextured{.name = "untextured", .fragment = "vec4 shade() { return v_paint; }"};

void configure(const GlSampler& sampler, GLint filter, GLint wrap) {
  glSamplerParameteri(sampler.name(), GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(sampler.name(), GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(sampler.name(), GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler.name(), GL_TEXTURE_WRAP_T, wrap);
}

void set_blend(Blend blend) {
  if (blend == Blend::off) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Colours count as already multiplied by their alpha, so the normal source factor is one.
  // Keeping alpha scales the source by the target's alpha instead: where that is 0 no colour is
  // added, and the factors zero and one leave the alpha as it was.
  if (blend == Blend::keep_alpha)
    glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  else
    glBlendFunc(GL_ONE, blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// `field` is an offset into the bound buffer.
void set_attribute(VertexAttribute attribute, int count, GLenum type, std::uintptr_t field) {
  glEnableVertexAttribArray(attribute);
  // Bytes are normalised, so a tint of 255 reaches the shader as 1.0, while floats pass unchanged.
  glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(field));  // NOLINT(performance-no-int-to-ptr)
}

/// Hands an area of the target to glViewport or glScissor. Only the window counts its rows from the bottom.
void set_box(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area, const DrawCall& call) {
  // Edges are rounded rather than sizes, so boxes that share an edge still meet. In a window 480
  // pixels high, an area from 10 to 110 starts at row 370; in a texture it starts at row 10.
  const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
  const int first_row = call.target ? whole(area.top) : call.target_size.y - whole(area.bottom);
  set(whole(area.left), first_row, std::max(0, whole(area.right) - whole(area.left)),
      std::max(0, whole(area.bottom) - whole(area.top)));
}

// True for moves, scalings and mirrorings, under which cropping to the view's rectangle is exact.
bool is_upright(const Transform& placement) {
  return placement.x_axis.y == 0 && placement.y_axis.x == 0;
}

}  // namespace

DrawBatch::DrawBatch(const DrawState& state)
    : state_(state), white_(Texture::from_strip({{1, 1}, {255, 255, 255, 255}}, 1).front()) {
  configure(samplers_[static_cast<int>(Sampling::smooth)], GL_LINEAR, GL_CLAMP_TO_EDGE);
  configure(samplers_[static_cast<int>(Sampling::nearest)], GL_NEAREST, GL_CLAMP_TO_EDGE);
  configure(samplers_[static_cast<int>(Sampling::repeating)], GL_LINEAR, GL_REPEAT);
  glDisable(GL_DITHER);
}

void DrawBatch::add(const TrianglePaint& paint, std::span<const Vertex> vertices, Primitive primitive) {
  switch_to(paint);
  // Strips are unrolled, so that they can share a batch with separate triangles: four strip
  // vertices become 0, 1, 2 and 1, 2, 3. Vertices left over at the end, too few for a triangle,
  // are ignored.
  const std::size_t stride = primitive == Primitive::triangle_strip ? 1 : 3;
  for (std::size_t first = 0; first + 3 <= vertices.size(); first += stride)
    vertices_.insert(vertices_.end(), vertices.begin() + first, vertices.begin() + first + 3);
}

void DrawBatch::add_quad(const TrianglePaint& paint, const Transform& placement, Rect area, Rect uv,
                         Vertex tint) {
  // The determinant is tested here because the placement is inverted below.
  if (!area.has_area() || placement.determinant() == 0 || !state_.shows(placement.apply(area))) return;
  // A software driver fills rectangles much faster than the triangles that its own clipping would leave.
  if (is_upright(placement) && !state_.moves_vertices) {
    // The texture part shrinks in proportion. With no scaling, an area from 0 to 100 in a view
    // that starts at 50 keeps 50 to 100, and a `uv` from 0 to 1 becomes 0.5 to 1. A shader that
    // moves vertices rules this out, as it could bring the cropped part into view.
    const Rect seen = area.cropped(placement.inverse().apply(state_.view));
    if (!seen.has_area()) return;
    uv = Transform::between(area, uv).apply(seen);
    area = seen;
  }
  const auto corner = [&](double x, double y, double u, double v) {
    const Vec2 at = placement.apply(Vec2{x, y});
    Vertex vertex = tint;
    vertex.x = static_cast<float>(at.x);
    vertex.y = static_cast<float>(at.y);
    vertex.u = static_cast<float>(u);
    vertex.v = static_cast<float>(v);
    return vertex;
  };
  const Vertex top_left = corner(area.left, area.top, uv.left, uv.top);
  const Vertex top_right = corner(area.right, area.top, uv.right, uv.top);
  const Vertex bottom_right = corner(area.right, area.bottom, uv.right, uv.bottom);
  const Vertex bottom_left = corner(area.left, area.bottom, uv.left, uv.bottom);
  switch_to(paint);
  vertices_.insert(vertices_.end(), {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left});
}

void DrawBatch::draw(const TrianglePaint& paint, const std::shared_ptr<const FrozenMesh>& mesh,
                     Primitive primitive) {
  flush();
  switch_to(paint);
  DrawCall call = next_call();
  call.primitive = primitive;
  call.mesh = mesh;
  call.mesh_identity = mesh;
  submit(call);
  // Dropped so that the batch does not keep the texture alive until the next paint.
  texture_.reset();
}

void DrawBatch::clear(Color color, double alpha) {
  flush();
  // The colour is multiplied by its alpha, as the blending expects: full red at an alpha of 0.5
  // clears to 0.5, 0, 0, 0.5.
  const auto opacity = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
  const float scale = opacity / 255;
  DrawCall call{
      .target = state_.target,
      .target_size = state_.target_size,
      .port = state_.port,
      .view = state_.view,
      .clear_color = std::array{color.red() * scale, color.green() * scale, color.blue() * scale, opacity}};
  submit(call);
}

void DrawBatch::flush() {
  if (vertices_.empty()) return;
  DrawCall call = next_call();
  call.vertices.swap(vertices_);
  submit(call);
  // What was made at once gives its room back.
  vertices_.swap(call.vertices);
  // Needed after the swap: a call made at once returns its old vertices, and one handed to a
  // recording may return anything. Only the capacity is worth keeping.
  vertices_.clear();
  texture_.reset();
}

void DrawBatch::begin(FrameRecording& recording, const std::shared_ptr<Texture>& target, Size size) {
  flush();
  recording.begin(target, size);
  recordings_.push_back(&recording);
}

void DrawBatch::finish(FrameRecording& recording) {
  // What is gathered goes out while the recording is still listed as open; it is struck off before
  // it draws its own calls.
  flush();
  std::erase(recordings_, &recording);
  recording.finish(*this);
}

void DrawBatch::switch_to(const TrianglePaint& paint) {
  if (paint.texture != texture_ || paint.sampling != sampling_ || paint.solid != solid_) {
    flush();
    texture_ = paint.texture;
    sampling_ = paint.sampling;
    solid_ = paint.solid;
  }
  // A change of tint alone does not split the batch. Once one tinted paint is in, the whole batch
  // uses the tinted program, which is right for untinted vertices too, since they are opaque
  // white. An empty batch starts afresh from the paint.
  tinted_ = paint.tinted || (tinted_ && !vertices_.empty());
}

DrawCall DrawBatch::next_call() {
  const Shader& built_in = !texture_ ? untextured : tinted_ ? tinted : untinted;
  const ShaderProgram& program = state_.program ? *state_.program : programs_[built_in];
  // With a source alpha of 1, normal blending keeps nothing of the target, so replacing gives the
  // same pixels. A shader of the game's may output another alpha, so the promise does not hold
  // under one.
  const bool covers_all = solid_ && state_.blend == Blend::normal && !state_.program;
  DrawCall call{.target = state_.target,
                .target_size = state_.target_size,
                .port = state_.port,
                .view = state_.view,
                .clip = state_.clip,
                .blend = covers_all ? Blend::off : state_.blend,
                .program = &program,
                .shaded = state_.program != nullptr,
                .uniforms = program.values(),
                .moves_vertices = state_.moves_vertices};
  // Unit 0 is given a texture even for plain colours, because a shader of the game's may read it.
  // The state's samplers follow from unit 1, so the first of them lands there.
  call.textures[0] = TextureUse::of(texture_ ? texture_ : white_, sampling_);
  for (std::size_t unit = 1; unit < call.textures.size(); ++unit) {
    if (const auto& texture = state_.samplers.at(unit - 1))
      call.textures.at(unit) = TextureUse::of(texture, Sampling::repeating);
  }
  return call;
}

/// A call that is held takes what it needs along; one that is made at once leaves it to its caller.
void DrawBatch::submit(DrawCall& call) {
  if (state_.recording) return state_.recording->add(std::move(call), *this);
  for (FrameRecording* recording : recordings_) {
    // Held calls read a texture as it was when they were made, and a target shows what has been drawn into
    // it.
    const auto is_held_target = [&](const TextureUse& use) {
      return use.texture && recording->draws_into(*use.texture);
    };
    if ((call.target && recording->reads(*call.target)) || std::ranges::any_of(call.textures, is_held_target))
      recording->draw_now(*this);
  }
  run(call);
}

void DrawBatch::run(const DrawCall& call, const std::optional<Rect>& scissor, Texture* into) {
  // A clear ignores the call's clip and covers the whole target unless a scissor is passed in.
  const std::optional<Rect> box = scissor ? scissor : call.clear_color ? std::nullopt : call.clip;
  make(call, into, std::span(&box, 1));
}

void DrawBatch::run_over(const DrawCall& call, std::span<const Rect> parts) {
  std::vector<std::optional<Rect>> boxes(parts.begin(), parts.end());
  make(call, nullptr, boxes);
}

void DrawBatch::make(const DrawCall& call, Texture* into, std::span<const std::optional<Rect>> boxes) {
  if (boxes.empty()) return;
  if (Texture* target = into ? into : call.target.get())
    target->bind_framebuffer(GL_FRAMEBUFFER);
  else
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Rows follow the call's own target, even when `into` stands in for it: a window call drawn into
  // a texture stays laid out as in the window.
  set_box(glViewport, call.port, call);
  const auto clip_to = [&](const std::optional<Rect>& box) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    set_box(glScissor, *box, call);
  };
  if (call.clear_color) {
    const auto& [red, green, blue, alpha] = *call.clear_color;
    glClearColor(red, green, blue, alpha);
    for (const std::optional<Rect>& box : boxes) {
      clip_to(box);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    return;
  }

  // Maps the view to OpenGL's range of -1 to 1. A view from 0 to 200 gives a scale of 0.01 and an
  // offset of -1, so 0 lands on -1 and 200 on 1. For the window y is negated, since room units
  // grow downwards there and OpenGL's upwards.
  const Vec2 scale = Vec2{2, call.target ? 2 : -2} / call.view.size();
  const Vec2 offset = -call.view.centre() * scale;
  call.program->use(scale.x, scale.y, offset.x, offset.y, *call.uniforms);
  bind_textures(call);
  set_blend(call.blend);
  const GLint first = point_at_vertices(call);
  const auto count = static_cast<GLsizei>(call.mesh ? call.mesh->count : call.vertices.size());
  const GLenum mode = call.primitive == Primitive::triangle_strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES;
  for (const std::optional<Rect>& box : boxes) {
    clip_to(box);
    glDrawArrays(mode, first, count);
  }
}

GLint DrawBatch::point_at_vertices(const DrawCall& call) {
  if (call.mesh) {
    point_attributes(call.mesh->buffer.name());
    // The attributes now read the mesh's buffer, so the next call with its own vertices must point
    // them back.
    attributes_read_stream_ = false;
    return 0;
  }
  // New memory for each call's vertices, which the driver takes over while the draws before still read the
  // old: a write into memory that is still being read would have it copy the whole buffer first.
  glBindBuffer(GL_ARRAY_BUFFER, stream_.name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.vertices.size() * sizeof(Vertex)),
               call.vertices.data(), GL_STREAM_DRAW);
  // New storage does not disturb the attributes, which refer to the buffer by name; they need
  // pointing only when something else was read in between.
  if (!attributes_read_stream_) point_attributes(stream_.name());
  attributes_read_stream_ = true;
  return 0;
}

void DrawBatch::point_attributes(GLuint buffer) {
  // Must come first: each attribute remembers the buffer that is bound when its pointer is set.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  set_attribute(position_attribute, 2, GL_FLOAT, offsetof(Vertex, x));
  set_attribute(tint_attribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, red));
  set_attribute(uv_attribute, 2, GL_FLOAT, offsetof(Vertex, u));
}

void DrawBatch::bind_textures(const DrawCall& call) const {
  for (int unit = 0; unit < std::ssize(call.textures); ++unit) {
    const TextureUse& use = call.textures.at(unit);
    if (use.texture) bind_texture(unit, *use.texture, use.sampling);
  }
}

void DrawBatch::bind_texture(int unit, const Texture& texture, Sampling sampling) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.name());
  // The sampler overrides the texture's own parameters, so one texture can be read smoothly in one
  // call and by nearest texel in another.
  glBindSampler(unit, samplers_[static_cast<int>(sampling)].name());
}

}  // namespace moss
