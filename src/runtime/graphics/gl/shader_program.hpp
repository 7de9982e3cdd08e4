#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "runtime/graphics/shader.hpp"

namespace moss {

/// Where the vertex stage expects the fields of a Vertex.
enum VertexAttribute : GLuint { position_attribute, tint_attribute, uv_attribute };

/// What a program's uniforms have been given, by location. A draw keeps the values that it was given, so
/// they are never changed in place: a change makes a new copy.
struct UniformValues {
  struct Reals {
    GLenum type = 0;
    std::vector<float> values;
    friend bool operator==(const Reals&, const Reals&) = default;
  };

  std::map<GLint, Reals> reals;
  std::map<GLint, GLint> whole_numbers;
  friend bool operator==(const UniformValues&, const UniformValues&) = default;
};

/// A compiled Shader. Uniforms that it lacks, or never reads, are skipped.
class ShaderProgram {
 public:
  /// Throws, naming the shader, when it does not compile.
  explicit ShaderProgram(const Shader& shader);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  /// Makes this the current program, which takes room units to clip space by `scale`, then `offset`, with
  /// its uniforms as `values` had them.
  void use(float scale_x, float scale_y, float offset_x, float offset_y, const UniformValues& values) const;

  /// What the uniforms hold now, which the next draw takes.
  std::shared_ptr<const UniformValues> values() const { return values_; }
  void set(std::string_view name, std::span<const float> values);
  void set(std::string_view name, int value);
  /// The texture unit of a sampler. Unit 0 belongs to `s_texture`.
  std::optional<int> unit_of(std::string_view sampler) const;

 private:
  struct Uniform {
    GLint location = -1;
    GLenum type = 0;
    int unit = 0;
  };

  void list_uniforms();
  const Uniform* find(std::string_view name) const;
  UniformValues& changed_values();
  void upload(const UniformValues& values) const;

  GLuint program_;
  GLint projection_ = -1;
  std::map<std::string, Uniform, std::less<>> uniforms_;
  std::shared_ptr<UniformValues> values_ = std::make_shared<UniformValues>();
  mutable UniformValues uploaded_;  ///< What the driver holds.
};

/// Compiles each shader once, telling them apart by name.
class ProgramCache {
 public:
  ShaderProgram& operator[](const Shader& shader);

 private:
  std::map<std::string, ShaderProgram, std::less<>> programs_;
};

}  // namespace moss
