/*
 * Hands the impulse, with this component as its shape, to the virtual camera system; without one,
 * nothing happens.
 */
#include "platform/render/camera_shake_source.h"

#include "platform/core/world.h"
#include "platform/render/virtual_camera_system.h"

namespace rs {

void CameraShakeSource::GenerateImpulse(float strength) {
  if (auto* system = GetWorld().FindSystem<VirtualCameraSystem>()) system->AddImpulse(*this, strength);
}

}  // namespace rs
