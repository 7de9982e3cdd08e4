#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "runtime/graphics/shader.hpp"

namespace moss {

/// Where the vertex stage expects the fields of a Vertex.
enum VertexAttribute : GLuint { position_attribute, tint_attribute, uv_attribute };

/// A compiled Shader. Uniforms that it lacks, or never reads, are skipped.
class ShaderProgram {
 public:
  /// Throws, naming the shader, when it does not compile.
  explicit ShaderProgram(const Shader& shader);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  /// Makes this the current program, which takes room units to clip space by `scale`, then `offset`.
  void use(float scale_x, float scale_y, float offset_x, float offset_y) const;

  void set(std::string_view name, std::span<const float> values) const;
  void set(std::string_view name, int value) const;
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

  GLuint program_;
  GLint projection_ = -1;
  std::map<std::string, Uniform, std::less<>> uniforms_;
};

/// Compiles each shader once, telling them apart by name.
class ProgramCache {
 public:
  const ShaderProgram& operator[](const Shader& shader);

 private:
  std::map<std::string, ShaderProgram, std::less<>> programs_;
};

}  // namespace moss
