/*
 * Ties the life of one OpenGL name to a C++ object: the constructor generates it, the destructor
 * deletes it, and copying is barred because two owners would delete the same name twice.
 */
#pragma once

#include <GLES3/gl3.h>

namespace moss {

/// Owns the name of one OpenGL object.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &name_); }

  GLuint name() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;

}  // namespace moss
