#pragma once
// A capsule collider standing along the object's local y axis. Height is the whole length, caps
// included (never less than the diameter). Radius scales with the larger of x and z.
#include "platform/physics/collider.h"

namespace rs::physics {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);

  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  float Volume(const glm::vec3& scale) const override;

 protected:
  CapsuleCollider(float radius, float height, const glm::vec3& center)
      : Collider(center), _radius(radius), _height(height) {}

 private:
  // Radius and the length of the straight part between the caps, scaled.
  std::pair<float, float> Scaled(const glm::vec3& scale) const;
  float _radius = 0.5f;
  float _height = 2.0f;
};

}  // namespace rs::physics
