/*
 * Builds a GLSL program from fixed text around a shader's own bodies, links it and lists its
 * active uniforms by name. The setters touch no driver state: they record values by location in
 * `values_`, which a draw takes as a snapshot through `values`. `use` later makes the program
 * current and passes on those values of the snapshot that differ from `uploaded_`, the record of
 * what the driver was last sent.
 */
#include "runtime/graphics/gl/shader_program.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace moss {
namespace {

// Each stage is its head, the shader's own body, and then its `main`: a body may declare outputs of its own,
// and some drivers' translators set every output at the top of `main`, so `main` comes after every
// declaration.

// The tint is premultiplied for each vertex, not each pixel: the software driver's fast path gets that
// product wrong in a fragment shader.
constexpr std::string_view vertex_head = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_tint;
layout(location = 2) in vec2 a_uv;
uniform vec4 u_projection;
out vec2 v_position;
out vec4 v_tint;
out vec4 v_paint;
out vec2 v_uv;

vec2 place(vec2 position);
#line 1
)";

constexpr std::string_view vertex_main = R"(
void main() {
  v_tint = a_tint;
  v_paint = vec4(a_tint.rgb * a_tint.a, a_tint.a);
  v_uv = a_uv;
  v_position = place(a_position);
  gl_Position = vec4(v_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
}
)";

constexpr std::string_view fragment_head = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
uniform sampler2D s_texture;
in vec2 v_position;
in vec4 v_tint;
in vec4 v_paint;
in vec2 v_uv;
out vec4 o_pixel;

vec4 plain() { return texture(s_texture, v_uv) * v_paint; }
vec4 shade();
#line 1
)";

constexpr std::string_view fragment_main = R"(
void main() { o_pixel = shade(); }
)";

constexpr std::string_view unmoved = "vec2 place(vec2 position) { return position; }";
constexpr std::string_view unshaded = "vec4 shade() { return plain(); }";

using DriverText = std::array<char, 1024>;

/// Returns what the compiler had to say.
std::string attach_stage(GLuint program, GLenum kind, std::string_view head, std::string_view body,
                         std::string_view main) {
  const std::string source = std::string(head).append(body).append(main);
  const char* text = source.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &text, nullptr);
  // The result is not looked at here: a stage that failed to compile makes the link fail, which
  // the constructor checks.
  glCompileShader(stage);
  DriverText log{};
  glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
  glAttachShader(program, stage);
  glDeleteShader(stage);  // It lives on until the program goes.
  return log.data();
}

}  // namespace

ShaderProgram::ShaderProgram(const Shader& shader) : program_(glCreateProgram()) {
  std::string log = attach_stage(program_, GL_VERTEX_SHADER, vertex_head,
                                 shader.vertex.empty() ? unmoved : shader.vertex, vertex_main);
  log += attach_stage(program_, GL_FRAGMENT_SHADER, fragment_head,
                      shader.fragment.empty() ? unshaded : shader.fragment, fragment_main);
  glLinkProgram(program_);
  GLint is_linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &is_linked);
  if (!is_linked) {
    DriverText link_log{};
    glGetProgramInfoLog(program_, link_log.size(), nullptr, link_log.data());
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted by hand.
    glDeleteProgram(program_);
    throw std::runtime_error(
        fmt::format("The shader {} does not compile: {}{}", shader.name, log, link_log.data()));
  }
  projection_ = glGetUniformLocation(program_, "u_projection");
  list_uniforms();
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(program_);
}

void ShaderProgram::list_uniforms() {
  // `glUniform1i` below writes to the current program, so this one must be current first.
  glUseProgram(program_);
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  int last_unit = 0;
  for (GLint i = 0; i < count; ++i) {
    DriverText given{};
    GLint length = 0;
    Uniform uniform;
    glGetActiveUniform(program_, i, given.size(), nullptr, &length, &uniform.type, given.data());
    uniform.location = glGetUniformLocation(program_, given.data());
    std::string_view name = given.data();
    // The driver lists an array as `name[0]`; it is stored as `name`, which is what callers look
    // up.
    name = name.substr(0, name.find('['));
    if (uniform.type == GL_SAMPLER_2D && name != "s_texture") {
      // Samplers take units 1, 2 and so on in the order the driver lists them. `s_texture` is left
      // alone, since a uniform starts at zero and that is its unit.
      uniform.unit = ++last_unit;
      glUniform1i(uniform.location, uniform.unit);
    }
    uniforms_.emplace(name, uniform);
  }
}

const ShaderProgram::Uniform* ShaderProgram::find(std::string_view name) const {
  const auto found = uniforms_.find(name);
  return found == uniforms_.end() ? nullptr : &found->second;
}

void ShaderProgram::use(float scale_x, float scale_y, float offset_x, float offset_y,
                        const UniformValues& values) const {
  glUseProgram(program_);
  glUniform4f(projection_, scale_x, scale_y, offset_x, offset_y);
  upload(values);
}

UniformValues& ShaderProgram::changed_values() {
  // A count above one means that somebody still holds the snapshot, so the change goes into a
  // copy. With no other holder the values are changed in place.
  if (values_.use_count() > 1) values_ = std::make_shared<UniformValues>(*values_);
  return *values_;
}

void ShaderProgram::set(std::string_view name, std::span<const float> values) {
  const Uniform* uniform = find(name);
  if (!uniform) return;
  constexpr std::array<GLenum, 4> real_types{GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};
  if (std::ranges::find(real_types, uniform->type) == real_types.end())
    throw std::logic_error(fmt::format("The uniform {} does not hold real numbers.", name));
  // The type is kept beside the numbers because `upload` picks the driver's function by it.
  changed_values().reals[uniform->location] = {uniform->type, {values.begin(), values.end()}};
}

void ShaderProgram::set(std::string_view name, int value) {
  const Uniform* uniform = find(name);
  if (!uniform) return;
  // A whole number given to a float uniform is converted, so 3 arrives as 3.0.
  if (uniform->type == GL_FLOAT) return set(name, std::array{static_cast<float>(value)});
  changed_values().whole_numbers[uniform->location] = value;
}

void ShaderProgram::upload(const UniformValues& values) const {
  for (const auto& [location, reals] : values.reals) {
    // A location not seen before gets an empty entry of type 0, which equals no real value, so the
    // first one is sent.
    UniformValues::Reals& held = uploaded_.reals[location];
    if (held == reals) continue;
    held = reals;
    const auto count = static_cast<GLsizei>(reals.values.size());
    const float* data = reals.values.data();
    switch (reals.type) {
      case GL_FLOAT: glUniform1fv(location, count, data); break;
      // The driver counts vectors, not floats: four floats for a vec2 are an array of two.
      case GL_FLOAT_VEC2: glUniform2fv(location, count / 2, data); break;
      case GL_FLOAT_VEC3: glUniform3fv(location, count / 3, data); break;
      default: glUniform4fv(location, count / 4, data); break;
    }
  }
  for (const auto& [location, value] : values.whole_numbers) {
    // A new entry already holds `value`, so without `is_new` the first value would look unchanged
    // and never be sent.
    const auto [held, is_new] = uploaded_.whole_numbers.try_emplace(location, value);
    if (!is_new && held->second == value) continue;
    held->second = value;
    glUniform1i(location, value);
  }
}

std::optional<int> ShaderProgram::unit_of(std::string_view sampler) const {
  const Uniform* uniform = find(sampler);
  return uniform && uniform->unit > 0 ? std::optional(uniform->unit) : std::nullopt;
}

ShaderProgram& ProgramCache::operator[](const Shader& shader) {
  const auto found = programs_.find(shader.name);
  // When compiling throws, nothing is stored and the next request tries again. Entries of a map do
  // not move, so a returned reference stays good as other shaders are added.
  return (found != programs_.end() ? found : programs_.emplace(shader.name, shader).first)->second;
}

}  // namespace moss
