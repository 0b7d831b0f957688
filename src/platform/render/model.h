#pragma once
// A low-poly model: meshes placed relative to the model's origin, each with its material.
// Game templates compose their looks from these in code and share one Model between instances.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace rs {

struct ModelPart {
  MeshPtr mesh;
  glm::mat4 local{1.0f};
  MaterialPtr material;
};

struct Model {
  std::vector<ModelPart> parts;

  Model& Add(MeshPtr mesh, MaterialPtr material, const glm::vec3& position = glm::vec3(0.0f),
             const glm::vec3& scale = glm::vec3(1.0f), const glm::quat& rotation = glm::quat(1, 0, 0, 0));
};

using ModelPtr = std::shared_ptr<const Model>;

}  // namespace rs
