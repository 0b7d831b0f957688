#pragma once
// Makes camera shakes of one shape: GenerateImpulse(strength) shakes the output camera, the
// strength scaling how far it moves and turns.
#include "platform/core/component.h"

namespace rs {

class CameraShakeSource : public Component {
 public:
  float amplitude = 0.06f;       // eye offset in world units at strength 1
  float rotationDegrees = 0.8f;  // eye turn at strength 1
  float frequency = 22.0f;       // shakes per second
  float duration = 0.3f;         // seconds until it has died away

  void GenerateImpulse(float strength = 1.0f);
};

}  // namespace rs
