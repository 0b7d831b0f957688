/*
 * Builds GL objects the first time something is drawn and answers later requests from three maps.
 * Mesh and target entries hold a Ref to their source, and Collect frees an entry once that Ref
 * reads empty. Texture entries are keyed by the image's address and aged by the frame number that
 * Collect stores and TextureFor stamps, so Collect has to run every frame with a rising number.
 * Except for Forget and RenderTextureColor, the methods issue GL calls and need the context
 * current; building an object also changes the bindings.
 */
#include "platform/render/gl_resources.h"

#include <vector>

#include "platform/log/log.h"

namespace rs::gl {

namespace {

// Images unused this many frames lose their GPU copy (a closed panel's atlas).
constexpr uint64_t kTextureIdleFrames = 300;

// With mipmaps: icons and glyphs drawn smaller than their atlas cells (a phone's plain screen, a
// frame at a reduced resolution) are averaged, not sampled into broken strokes. Down to a quarter
// only: a texel there is 4 pixels of the atlas, which its cells (multiples of 4 wide) never
// share, while coarser ones would blend an icon's edge with its neighbour's.
constexpr GLint kMipLevels = 2;

void Upload(GLuint texture, const Image& image) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.Pixels().data());
  // Set before the mipmaps are generated, so the chain stops at level 2: a 64x32 image gets 32x16
  // and 16x8 and nothing smaller. The texture also counts as complete without the coarser levels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

// Starts with plain linear minification because GL's default filter expects mipmaps, and a render
// target's colour texture never gets any. The new texture stays bound, which TargetFor relies on
// when it allocates storage.
GLuint NewTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

Resources::Resources() {
  _white = NewTexture();
  // A single opaque white texel: shaders that multiply the texture by the vertex colour then show
  // the vertex colour alone.
  const Image white(1, 1, {255, 255, 255, 255});
  Upload(_white, white);
}

Resources::~Resources() {
  for (auto& [id, m] : _meshes) Free(m);
  for (auto& [image, t] : _textures) glDeleteTextures(1, &t.id);
  for (auto& [id, t] : _targets) Free(t);
  glDeleteTextures(1, &_white);
}

// A hit returns without touching GL state; only a miss builds buffers. No version check is needed
// since a mesh never changes once built. The reference survives later insertions into the map, but
// not the Collect that erases the entry.
const GpuMesh& Resources::MeshFor(const Mesh& mesh) {
  auto [it, added] = _meshes.try_emplace(mesh.Id());
  GpuMesh& m = it->second;
  if (!added) return m;
  m.mesh = &mesh;
  m.indexCount = static_cast<GLsizei>(mesh.Indices().size());
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
               mesh.Vertices().data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  // The model matrix takes four locations, one per column, and the tint a fifth. Divisor 1
  // advances them once per instance instead of once per vertex.
  for (GLuint attribute = 2; attribute <= 6; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }
  glGenBuffers(1, &m.indices);
  // The index buffer binding is recorded in the VAO, so it must be made while the VAO is bound,
  // and the VAO unbound before anything else binds an index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return m;
}

GLuint Resources::TextureFor(const Image* image) {
  if (!image || image->Width() <= 0 || image->Height() <= 0) return _white;
  GpuTexture& t = _textures[image];
  if (!t.id) t.id = NewTexture();
  // A new entry has size 0x0, which no image past the check above can have, so the first call
  // uploads even when the image's version is 0.
  if (t.version != image->Version() || t.width != image->Width() || t.height != image->Height()) {
    Upload(t.id, *image);
    t.version = image->Version();
    t.width = image->Width();
    t.height = image->Height();
  }
  t.lastUsed = _frame;
  return t.id;
}

// Building a target leaves its framebuffer bound, while a hit binds nothing, so the binding after
// this call depends on which happened.
const GpuTarget& Resources::TargetFor(const RenderTexture& texture) {
  auto [it, added] = _targets.try_emplace(texture.Texture().value);
  GpuTarget& t = it->second;
  if (!added) return t;
  t.texture = &texture;
  t.color = NewTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &t.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH32F_STENCIL8, texture.Width(), texture.Height());
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthStencil);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // A GL without a 32-bit float depth with stencil for a target: the nearest it must offer.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthStencil);
    log::Info("Render texture {}x{}: 24-bit depth with stencil, the nearest this GL offers", texture.Width(),
              texture.Height());
  }
  return t;
}

// Only looks up, never creates. A released texture gives 0 at once, even while its entry still
// waits for Collect.
GLuint Resources::RenderTextureColor(TextureId id) const {
  auto it = _targets.find(id.value);
  return it != _targets.end() && it->second.texture ? it->second.color : 0;
}

void Resources::Collect(uint64_t frame) {
  _frame = frame;
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    if (it->second.mesh) {
      ++it;
      continue;
    }
    Free(it->second);
    it = _meshes.erase(it);
  }
  for (auto it = _targets.begin(); it != _targets.end();) {
    if (it->second.texture) {
      ++it;
      continue;
    }
    Free(it->second);
    it = _targets.erase(it);
  }
  for (auto it = _textures.begin(); it != _textures.end();) {
    // A texture last stamped at frame 100 survives Collect(399) and goes at Collect(400). The
    // image pointer is only a key here and is never followed, so the image may already be gone.
    if (frame - it->second.lastUsed < kTextureIdleFrames) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it = _textures.erase(it);
  }
}

// The old names mean nothing in a new context and could match its own objects there, so they are
// dropped without a delete call.
void Resources::Forget() {
  _meshes.clear();
  _textures.clear();
  _targets.clear();
  _white = 0;
}

// Leaves the old names in the struct, so callers must discard the entry afterwards, as Collect and
// the destructor do.
void Resources::Free(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vertices);
  glDeleteBuffers(1, &m.indices);
}

void Resources::Free(GpuTarget& t) {
  glDeleteFramebuffers(1, &t.framebuffer);
  glDeleteRenderbuffers(1, &t.depthStencil);
  glDeleteTextures(1, &t.color);
}

}  // namespace rs::gl
