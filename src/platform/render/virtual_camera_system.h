#pragma once
// The output camera the game aims, projects and shoots through, and the camera shake laid over
// it. Without a chosen output camera it is the enabled camera that draws to the screen with the
// lowest depth (the world camera; gun cameras draw later, over it). Shakes run on the real
// clock so slow motion does not stretch them; they add up and each dies away over its duration.
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/render/camera.h"

namespace rs {

class CameraShakeSource;

class VirtualCameraSystem : public WorldSystem {
 public:
  explicit VirtualCameraSystem(World& world) : _world(world) {}

  Camera* ActiveCamera() const;
  // Null goes back to the automatic choice.
  void SetOutputCamera(Camera* camera) { _output = camera; }

  void AddImpulse(const CameraShakeSource& source, float strength);
  size_t ActiveImpulseCount() const { return _impulses.size(); }

  // Lays the summed shake over the output camera.
  void AfterRoutines(World& world) override;
  void SceneUnloaded(World&) override { _impulses.clear(); }

 private:
  struct Impulse {
    double start;
    float strength;
    float amplitude;
    float rotationDegrees;
    float frequency;
    float duration;
  };

  World& _world;
  Ref<Camera> _output;
  Ref<Camera> _shaken;
  std::vector<Impulse> _impulses;
};

}  // namespace rs
