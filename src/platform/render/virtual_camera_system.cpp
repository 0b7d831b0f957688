/*
 * Keeps a list of timed impulses and, once a frame, sums them into one offset and one rotation for
 * the active camera. AddImpulse copies the source's numbers, so the source may change or go away
 * while its shake runs.
 */
#include "platform/render/virtual_camera_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/render/camera_shake_source.h"
#include "platform/render/render_system.h"

namespace rs {

namespace {

// A smooth, repeatable wobble in -1..1 per axis: sines at unrelated rates.
glm::vec3 Wobble(float t, float frequency) {
  const float w = 6.2831853f * frequency * t;
  // The weights 0.6 and 0.4 add up to 1, which keeps each axis within -1..1.
  return {std::sin(w) * 0.6f + std::sin(w * 1.73f + 1.1f) * 0.4f,
          std::sin(w * 1.13f + 2.3f) * 0.6f + std::sin(w * 2.11f + 0.4f) * 0.4f,
          std::sin(w * 0.87f + 4.0f) * 0.6f + std::sin(w * 1.57f + 3.1f) * 0.4f};
}

}  // namespace

Camera* VirtualCameraSystem::ActiveCamera() const {
  if (Camera* chosen = _output.Get())
    if (chosen->IsActiveAndEnabled()) return chosen;
  const auto* render = _world.FindSystem<RenderSystem>();
  if (!render) return nullptr;
  Camera* best = nullptr;
  // The strict comparison lets the camera enabled first win when depths are equal.
  for (Camera* c : render->Registry().Cameras())
    if (c->DrawsToScreen() && (!best || c->depth < best->depth)) best = c;
  return best;
}

void VirtualCameraSystem::AddImpulse(const CameraShakeSource& source, float strength) {
  // The floor on the duration keeps the division in AfterRoutines away from zero.
  _impulses.push_back({_world.GetClock().RealTime(), strength, source.amplitude, source.rotationDegrees,
                       source.frequency, std::max(source.duration, 1e-3f)});
}

void VirtualCameraSystem::AfterRoutines(World& world) {
  const double now = world.GetClock().RealTime();
  std::erase_if(_impulses, [&](const Impulse& i) { return now - i.start >= i.duration; });

  glm::vec3 offset(0.0f), turn(0.0f);
  for (const Impulse& i : _impulses) {
    const float t = static_cast<float>(now - i.start);
    // Falls from 1 to 0 and is then squared: halfway through, fade is 0.5 and the envelope a
    // quarter of the strength.
    const float fade = 1.0f - t / i.duration;
    const float envelope = fade * fade * i.strength;
    const glm::vec3 w = Wobble(t, i.frequency);
    offset += w * (i.amplitude * envelope);
    turn += glm::vec3(w.y, w.z, w.x) * (i.rotationDegrees * envelope);
  }

  Camera* camera = ActiveCamera();
  // When the active camera changes, the old one gets a zero offset and the identity rotation, or
  // it would stay frozen in its last shake.
  if (Camera* previous = _shaken.Get(); previous && previous != camera) previous->SetShake({}, {1, 0, 0, 0});
  _shaken = camera;
  if (camera) camera->SetShake(offset, glm::quat(glm::radians(turn)));
}

}  // namespace rs
