#pragma once
// A sphere collider. A non-uniform scale uses its largest axis.
#include "platform/physics/collider.h"

namespace rs::physics {

class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  float Volume(const glm::vec3& scale) const override;

 private:
  float ScaledRadius(const glm::vec3& scale) const;
  float _radius = 0.5f;
};

}  // namespace rs::physics
