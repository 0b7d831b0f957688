/*
 * Takes over the vertex and index data, then computes id and bounds once.
 */
#include "platform/render/mesh.h"

#include <atomic>

#include <glm/common.hpp>

namespace rs {

namespace {
std::atomic<uint64_t> gNextMeshId{1};
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _id(gNextMeshId++) {
  // Without vertices the bounds stay zero; front() needs at least one.
  if (_vertices.empty()) return;
  _min = _max = _vertices.front().position;
  for (const auto& v : _vertices) {
    _min = glm::min(_min, v.position);
    _max = glm::max(_max, v.position);
  }
}

}  // namespace rs
