#pragma once
// GPU copies kept by the OpenGL backend: meshes (by mesh, dropped once the mesh is gone),
// textures of CPU images (re-uploaded when the image's version changes, dropped when unused
// for a while) and render targets (dropped once their render texture is released).
#include "platform/gl/gl.h"

#include <cstdint>
#include <unordered_map>

#include "platform/core/ref.h"
#include "platform/image/image.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"

namespace rs::gl {

struct GpuMesh {
  Ref<const Mesh> mesh;
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
};

struct GpuTexture {
  GLuint id = 0;
  uint64_t version = 0;
  int width = 0, height = 0;
  uint64_t lastUsed = 0;
};

struct GpuTarget {
  Ref<const RenderTexture> texture;
  GLuint framebuffer = 0, color = 0, depthStencil = 0;
};

class Resources {
 public:
  Resources();
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // The VAO of a mesh; per-instance attributes 2..5 (the model matrix) and 6 (the tint) are
  // pointed at their buffers by each draw.
  const GpuMesh& MeshFor(const Mesh& mesh);
  GLuint TextureFor(const Image* image);  // null: plain white
  const GpuTarget& TargetFor(const RenderTexture& texture);
  // The colour texture of a render texture that has been drawn into, or 0.
  GLuint RenderTextureColor(TextureId id) const;

  // Frees what no longer has an owner; call once a frame.
  void Collect(uint64_t frame);
  // Drops every GPU copy without deleting it: the context that held them is gone.
  void Forget();

 private:
  void Free(GpuMesh& m);
  void Free(GpuTarget& t);

  std::unordered_map<uint64_t, GpuMesh> _meshes;
  std::unordered_map<const Image*, GpuTexture> _textures;
  std::unordered_map<uint32_t, GpuTarget> _targets;
  GLuint _white = 0;
  uint64_t _frame = 0;
};

}  // namespace rs::gl
