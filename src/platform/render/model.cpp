/*
 * Appends parts to a model, folding each placement into one matrix that scales first, then
 * rotates, then moves, and returns the model so calls chain.
 */
#include "platform/render/model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rs {

Model& Model::Add(MeshPtr mesh, MaterialPtr material, const glm::vec3& position, const glm::vec3& scale,
                  const glm::quat& rotation) {
  const glm::mat4 local =
      glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
  parts.push_back({std::move(mesh), local, std::move(material)});
  return *this;
}

}  // namespace rs
