#pragma once
// A CPU particle effect: bursts at set times and continuous emission while playing, each
// particle living its lifetime with its speed, size and colour changing over life, under
// gravity. Particles move with the object (local space) or stay where they were emitted (world
// space). Drawn as camera-facing soft discs, blended over the scene.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/random/random.h"

namespace rs {

enum class SimulationSpace { Local, World };

struct ParticleBurst {
  float time = 0.0f;  // seconds after Play
  int count = 10;
};

struct Particle {
  glm::vec3 position;  // in the simulation space
  glm::vec3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 0.1f;
  glm::vec4 color{1.0f};
};

class ParticleSystem : public Component {
 public:
  float duration = 1.0f;  // one cycle of emission, seconds
  bool looping = false;
  bool playOnAwake = false;
  bool useUnscaledTime = false;         // real clock instead of game clock
  glm::vec2 startLifetime{0.6f, 1.0f};  // random in [min, max]
  glm::vec2 startSpeed{2.0f, 4.0f};
  glm::vec2 startSize{0.1f, 0.2f};
  glm::vec4 startColor{1.0f};
  // Multiplied with the start colour from birth to death.
  glm::vec4 colorOverLifetimeStart{1.0f};
  glm::vec4 colorOverLifetimeEnd{1.0f, 1.0f, 1.0f, 0.0f};
  float sizeOverLifetimeEnd = 1.0f;  // size factor at death (1 at birth)
  float gravityModifier = 0.0f;      // x 9.81 downwards
  float drag = 0.0f;                 // fraction of speed lost per second
  float emissionRate = 0.0f;         // particles per second while playing
  std::vector<ParticleBurst> bursts{ParticleBurst{}};
  float coneAngle = 25.0f;   // degrees around the object's forward; 180 emits in every direction
  float shapeRadius = 0.0f;  // particles start inside a sphere of this radius
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 500;
  uint32_t randomSeed = 0;  // 0: derived from the object

  // Starts a new cycle (children's effects too, unless told otherwise).
  void Play(bool withChildren = true);
  // Ends emission; live particles finish their lives unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear();
  void Emit(int count);
  // Playing from Play until stopped, or until the last particle of a finished cycle has died.
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _emitting; }
  size_t ParticleCount() const { return _particles.size(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  glm::vec3 WorldPosition(const Particle& p) const;
  // Current size and colour of a particle (its start values over its life).
  float CurrentSize(const Particle& p) const;
  glm::vec4 CurrentColor(const Particle& p) const;

  // Advances by `seconds`; Update calls it with the frame time of the chosen clock.
  void Simulate(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SpawnOne();
  void SeedIfNeeded();

  std::vector<Particle> _particles;
  std::vector<bool> _burstDone;
  Random _random;
  float _time = 0.0f;
  float _emitDebt = 0.0f;
  bool _playing = false;
  bool _emitting = false;
  bool _seeded = false;
  bool _awakePlayed = false;
};

}  // namespace rs
