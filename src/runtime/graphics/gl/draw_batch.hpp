#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "runtime/graphics/draw_state.hpp"
#include "runtime/graphics/gl/draw_call.hpp"
#include "runtime/graphics/gl/frame_recording.hpp"
#include "runtime/graphics/gl/shader_program.hpp"
#include "runtime/graphics/gl/texture.hpp"
#include "runtime/graphics/vertex.hpp"

namespace moss {

/// What triangles are filled with.
struct TrianglePaint {
  const std::shared_ptr<Texture>& texture;  ///< Null for the vertices' colours alone.
  Sampling sampling = Sampling::smooth;
  bool tinted = true;  ///< False promises that every vertex is opaque white.
  bool solid = false;  ///< True promises that nothing shows through, so normal blending can be skipped.
};

/// Gathers triangles of one paint into one draw call. Each call sets all the state that it needs, so textures
/// may be made and read in between. Where the state has a recording, the calls are held in it.
class DrawBatch {
 public:
  /// Flush before changing `state`.
  explicit DrawBatch(const DrawState& state);

  ProgramCache& programs() { return programs_; }

  void add(const TrianglePaint& paint, std::span<const Vertex> vertices, Primitive primitive);
  /// The part `uv` of the paint on `area`, which `placement` takes to the room.
  void add_quad(const TrianglePaint& paint, const Transform& placement, Rect area, Rect uv, Vertex tint);
  /// Draws at once, after what is gathered.
  void draw(const TrianglePaint& paint, const std::shared_ptr<const FrozenMesh>& mesh, Primitive primitive);
  void clear(Color color, double alpha);
  void flush();

  /// Holds the calls into `target`, or into the window when it is null, in the recording until `finish`,
  /// which redraws what has changed.
  void begin(FrameRecording& recording, const std::shared_ptr<Texture>& target, Size size);
  void finish(FrameRecording& recording);

  /// Makes the call now. `scissor`, in the target's pixels, takes the place of its clip, and `into`, of the
  /// size of the call's target, the place of that target.
  void run(const DrawCall& call, const std::optional<Rect>& scissor = std::nullopt, Texture* into = nullptr);
  /// Makes the call once over each part, in the target's pixels, which takes the place of its clip. Its state
  /// is set and its vertices handed over once for all of them.
  void run_over(const DrawCall& call, std::span<const Rect> parts);

 private:
  void switch_to(const TrianglePaint& paint);
  DrawCall next_call();
  void submit(DrawCall& call);
  /// `boxes` are the scissors of the draws, each none for an unclipped one.
  void make(const DrawCall& call, Texture* into, std::span<const std::optional<Rect>> boxes);
  void bind_textures(const DrawCall& call) const;
  void bind_texture(int unit, const Texture& texture, Sampling sampling) const;
  /// Has the vertex attributes read the call's vertices, and gives the first of them.
  GLint point_at_vertices(const DrawCall& call);
  void point_attributes(GLuint buffer);

  const DrawState& state_;
  ProgramCache programs_;
  std::array<GlSampler, 3> samplers_;        ///< By Sampling.
  std::shared_ptr<Texture> white_;           ///< What a shader reads where there is no texture.
  std::vector<FrameRecording*> recordings_;  ///< Begun and not finished.

  /// The vertices of the calls that bring their own go to the driver in this buffer, one call's at a time, so
  /// that a call hands them over in one piece and the attributes need pointing only after a mesh was drawn.
  GlBuffer stream_;
  bool attributes_read_stream_ = false;

  std::vector<Vertex> vertices_;
  std::shared_ptr<Texture> texture_;  ///< Kept alive here, since its owner may go before the flush.
  Sampling sampling_ = Sampling::smooth;
  bool tinted_ = false;
  bool solid_ = false;
};

}  // namespace moss
