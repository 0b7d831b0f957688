#pragma once
// How a force call changes a body's motion.
namespace rs::physics {

enum class ForceMode {
  Force,           // newtons, integrated over the next physics step
  Acceleration,    // m/s^2 over the next step, whatever the mass
  Impulse,         // N*s, a change of momentum now
  VelocityChange,  // m/s, a change of velocity now, whatever the mass
};

}  // namespace rs::physics
