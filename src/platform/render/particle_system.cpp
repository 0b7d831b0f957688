/*
 * Simulates particles on the CPU and spawns them from timed bursts and a steady rate. Update
 * passes the frame time to Simulate, which ages and moves the living, removes the expired, then
 * emits through Emit and SpawnOne. Two flags steer it: _emitting says new particles are still due,
 * while _playing stays set until the last one has died. Positions are kept in world or local space
 * according to simulationSpace, and WorldPosition hides the difference from callers.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/registered.h"

namespace rs {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Every effect of the object and its subtree, inactive ones too, the object's own first; walked
// in place, so a hit spark playing allocates nothing.
template <typename Call>
void ForEachEffect(const SceneObject& object, const Call& call) {
  for (const auto& c : object.Components())
    if (!c->IsDestroyed())
      if (auto* effect = c->As<ParticleSystem>()) call(*effect);
  for (const Transform* child : object.GetTransform().Children()) ForEachEffect(child->Object(), call);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    // Passes false because the walk already reaches the whole subtree; true would make each effect
    // walk its own subtree again.
    ForEachEffect(Object(), [](ParticleSystem& p) { p.Play(/*withChildren=*/false); });
    return;
  }
  SeedIfNeeded();
  // Room for a whole cycle's particles from the start, so the buffer grows at the first play
  // only and not particle by particle as the bursts come.
  size_t cycle = static_cast<size_t>(std::ceil(std::max(0.0f, emissionRate * duration)));
  for (const ParticleBurst& burst : bursts) cycle += static_cast<size_t>(std::max(0, burst.count));
  _particles.reserve(std::min(cycle, static_cast<size_t>(std::max(0, maxParticles))));
  // Restarts the cycle but leaves particles from an earlier play alive to finish their lives.
  _time = 0.0f;
  _emitDebt = 0.0f;
  _burstDone.assign(bursts.size(), false);
  _playing = true;
  _emitting = true;
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  if (withChildren) {
    ForEachEffect(Object(), [clear](ParticleSystem& p) { p.Stop(/*withChildren=*/false, clear); });
    return;
  }
  _emitting = false;
  if (clear) _particles.clear();
  // Without clear, the living particles keep the system playing until they expire in Simulate.
  _playing = !_particles.empty();
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
  SeedIfNeeded();
  for (int i = 0; i < count; ++i) SpawnOne();
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::World ? p.position : GetTransform().TransformPoint(p.position);
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  // A zero lifetime counts as fully aged, which avoids dividing by zero. Halfway through life, a
  // size of 2 with an end factor of 0.5 gives 2 * 0.75 = 1.5.
  const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
  return p.size * glm::mix(1.0f, sizeOverLifetimeEnd, t);
}

glm::vec4 ParticleSystem::CurrentColor(const Particle& p) const {
  const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
  return p.color * glm::mix(colorOverLifetimeStart, colorOverLifetimeEnd, t);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  // Age and move the living.
  const glm::vec3 gravityWorld(0.0f, -kGravity * gravityModifier, 0.0f);
  // Local particles need gravity turned into the object's space, or they would fall along a tilted
  // object's own down.
  const glm::vec3 gravity =
      simulationSpace == SimulationSpace::World ? gravityWorld : GetTransform().InverseTransformDirection(gravityWorld);
  // Clamped so that a long step stops a particle instead of reversing it: drag 5 over 0.5 s would
  // otherwise give -1.5.
  const float keep = std::max(0.0f, 1.0f - drag * seconds);
  for (auto& p : _particles) {
    p.age += seconds;
    p.velocity = p.velocity * keep + gravity * seconds;
    p.position += p.velocity * seconds;
  }
  _particles.erase(
      std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      _particles.end());

  if (_emitting) {
    const float start = _time;
    _time += seconds;
    for (size_t i = 0; i < bursts.size() && i < _burstDone.size(); ++i) {
      if (!_burstDone[i] && bursts[i].time <= _time) {
        _burstDone[i] = true;
        Emit(bursts[i].count);
      }
    }
    const float emitEnd = looping ? _time : std::min(_time, duration);
    // The fraction of a particle carries over: at rate 25 and steps of 0.05 s each adds 1.25, so
    // one spawns and 0.25 is kept. Without looping, time past the duration earns nothing.
    _emitDebt += std::max(0.0f, emitEnd - std::min(start, emitEnd)) * emissionRate;
    const int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);
    if (_time >= duration) {
      if (looping) {
        // Keeps the overshoot, so 2.03 s of a 2 s cycle continues at 0.03. Bursts are armed again
        // and tested in the next step.
        _time = std::fmod(_time, std::max(duration, 1e-3f));
        _burstDone.assign(bursts.size(), false);
      } else {
        _emitting = false;
      }
    }
  }
  if (!_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::OnEnable() {
  render_detail::Register(this, /*add=*/true);
  // Plays on the first enable only; disabling and enabling again does not restart it.
  if (playOnAwake && !_awakePlayed) {
    _awakePlayed = true;
    Play(/*withChildren=*/false);
  }
}

void ParticleSystem::OnDisable() { render_detail::Register(this, /*add=*/false); }

void ParticleSystem::Update() {
  const Clock& clock = GetWorld().GetClock();
  Simulate(useUnscaledTime ? clock.RealDeltaTime() : clock.DeltaTime());
}

void ParticleSystem::SpawnOne() {
  if (static_cast<int>(_particles.size()) >= maxParticles) return;
  Particle p;
  // A direction inside the cone around forward (-z), uniform over the cap.
  const float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * kDegToRad);
  // Picking the cosine evenly, not the angle, spreads directions evenly over the cap instead of
  // crowding them around the axis.
  const float cosTheta = glm::mix(1.0f, cosMax, _random.Value01());
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = _random.Range(0.0f, 6.2831853f);
  glm::vec3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), -cosTheta);
  glm::vec3 position = _random.InsideUnitSphere() * shapeRadius;
  // World particles are converted once at birth, so they stay behind when the object moves; local
  // ones follow it.
  if (simulationSpace == SimulationSpace::World) {
    direction = GetTransform().Rotation() * direction;
    position = GetTransform().TransformPoint(position);
  }
  p.position = position;
  p.velocity = direction * _random.Range(startSpeed.x, startSpeed.y);
  p.lifetime = _random.Range(startLifetime.x, startLifetime.y);
  p.size = _random.Range(startSize.x, startSize.y);
  p.color = startColor;
  _particles.push_back(p);
  _playing = true;
}

void ParticleSystem::SeedIfNeeded() {
  if (_seeded) return;
  _seeded = true;
  // A randomSeed of 0 derives the seed from the object's slot, so effects on different slots do
  // not run in step.
  _random.Seed(randomSeed != 0 ? randomSeed : 0x9e3779b9u ^ Object().Slot());
}

}  // namespace rs
