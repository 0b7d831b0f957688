#pragma once
// A box collider: full edge lengths along the object's local axes.
#include "platform/physics/collider.h"

namespace rs::physics {

class BoxCollider : public Collider {
 public:
  const glm::vec3& Size() const { return _size; }
  void SetSize(const glm::vec3& size);

  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  float Volume(const glm::vec3& scale) const override;

 private:
  glm::vec3 _size{1.0f};
};

}  // namespace rs::physics
