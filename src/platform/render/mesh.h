#pragma once
// Triangle meshes with per-vertex normals, immutable once built and shared between renderers
// (the GPU copy is cached by the backend, which sees through a Ref when the mesh is gone).
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace rs {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

class Mesh final : public Tracked {
 public:
  Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  // Axis-aligned bounds in the mesh's own space.
  const glm::vec3& BoundsMin() const { return _min; }
  const glm::vec3& BoundsMax() const { return _max; }
  // Unique for the life of the process: the backend's cache key.
  uint64_t Id() const { return _id; }

 private:
  std::vector<MeshVertex> _vertices;
  std::vector<uint32_t> _indices;
  glm::vec3 _min{0.0f};
  glm::vec3 _max{0.0f};
  uint64_t _id;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace rs
