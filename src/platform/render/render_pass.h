#pragma once
// What one camera draws this frame, prepared the same way for every backend: the meshes not
// wholly outside its view (the others would cost their vertices and show nothing), opaque ones
// grouped by material and mesh (one instanced draw each), roughly front to back (each group's
// meshes near to far, the group with the nearest mesh first, so hidden pixels fail the depth
// test before they are shaded), transparent meshes far to near, and
// blended quads (blob shadows first, then sprites and particles by order and distance).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "platform/image/image.h"
#include "platform/render/camera.h"

namespace rs {

class Material;
class Mesh;
class RenderRegistry;
struct RenderEnvironment;

struct MeshBatch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  uint32_t firstInstance = 0;  // into CameraPass::instances
  uint32_t instanceCount = 0;
};

struct QuadVertex {
  glm::vec3 position;
  glm::vec2 uv;
  uint32_t rgba;  // 0xAABBGGRR
};

struct QuadBatch {
  const Image* image = nullptr;  // null: plain colour
  uint32_t firstQuad = 0;        // into CameraPass::quadVertices, 4 vertices per quad
  uint32_t quadCount = 0;
};

struct CameraPass {
  CameraProjection projection;
  glm::vec3 eye{0.0f};
  const RenderTexture* target = nullptr;  // null: the screen
  CameraClearFlags clear = CameraClearFlags::Sky;
  glm::vec4 background{0.0f};

  std::vector<glm::mat4> instances;
  std::vector<glm::vec4> instanceTints;  // one per instance: the renderer's tint
  std::vector<MeshBatch> opaque;
  std::vector<MeshBatch> transparent;
  std::vector<QuadVertex> quadVertices;
  std::vector<QuadBatch> quads;
};

uint32_t PackColor(const glm::vec4& color);

// Fills `pass` for `camera` from the registry; reuses the pass's storage frame after frame.
class PassBuilder {
 public:
  void Build(const Camera& camera, const RenderRegistry& registry, const RenderEnvironment& environment,
             CameraPass& pass);

 private:
  struct MeshItem {
    const Material* material;
    const Mesh* mesh;
    glm::mat4 world;
    float distance;
    glm::vec4 tint;
  };
  // Opaque items sort by these small keys rather than by themselves, which are large to move:
  // material, then mesh, then distance, then the order they were collected in.
  struct OpaqueKey {
    const Material* material;
    uint64_t mesh;
    float distance;
    uint32_t item;  // into _opaque
  };
  struct NearBatch {
    float nearest;
    uint32_t order;  // of the group's key, so equal distances keep one order
    MeshBatch batch;
  };
  struct QuadItem {
    int order;
    float distance;
    const Image* image;
    QuadVertex v[4];
  };

  void CollectMeshes(const Camera& camera, const RenderRegistry& registry, const RenderEnvironment& environment,
                     CameraPass& pass);
  void AddBlobShadow(const glm::mat4& world, float radius, const RenderEnvironment& environment);
  // Opaque meshes batched by material and mesh, nearest batch first; transparent ones far to near.
  void EmitOpaque(CameraPass& pass);
  void EmitTransparent(CameraPass& pass);
  void CollectQuads(const Camera& camera, const RenderRegistry& registry);
  void EmitQuads(std::vector<QuadItem>& items, CameraPass& pass, bool sort);

  std::vector<MeshItem> _opaque;
  std::vector<OpaqueKey> _opaqueOrder;
  std::vector<NearBatch> _opaqueBatches;
  std::vector<MeshItem> _transparent;
  std::vector<QuadItem> _shadows;
  std::vector<QuadItem> _quads;
};

// The soft round spot that particles and blob shadows are drawn with.
const Image& SoftDiscImage();

}  // namespace rs
