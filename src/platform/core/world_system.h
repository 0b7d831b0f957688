#pragma once
// A facility that takes part in the frame loop (input, physics, tweens, rendering). The world
// calls every system's hook of a phase in the order the systems were added.
namespace rs {

class World;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void BeginFrame(World&) {}          // input is read
  virtual void PhysicsStep(World&, float) {}  // after the FixedUpdate hooks of one step
  virtual void AfterRoutines(World&) {}       // tweens and delayed calls
  virtual void Render(World&) {}
  virtual void SceneUnloaded(World&) {}       // the old scene's objects are gone
  virtual void PauseChanged(World&, bool) {}  // World::SetPaused changed the state
};

}  // namespace rs
