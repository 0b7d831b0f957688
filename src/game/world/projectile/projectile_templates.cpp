/*
 * Builds the projectile templates in code and registers them by name. One factory covers the three
 * bullet kinds and another the rocket; each makes its materials and model once, in its
 * constructor, and its call operator then assembles a new object around that shared model for each
 * spawn. The object's root carries the projectile component with its key, and child objects carry
 * the visual and the effects, which are linked into the component's fields. ProjectileTemplateName
 * supplies the names for both the registration and the list, so the two agree.
 */
#include "game/world/projectile/projectile_templates.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

#include "game/content/reading/content_path.h"
#include "game/content/reading/enum_names.h"
#include "game/world/projectile/projectile.h"
#include "game/world/projectile/projectile_tuning_tables.h"
#include "game/world/projectile/rocket_projectile.h"
#include "platform/core/template_registry.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/particle_system.h"
#include "platform/render/shapes.h"

namespace game {

namespace {

using rs::shapes::Primitive;

// Shapes are built along y; projectiles fly along their forward (-z).
const glm::quat kAlongZ = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
// A half turn about y, which points an effect's forward from -z to +z, against the direction of
// flight.
const glm::quat kBackwards = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));

glm::vec4 Opaque(const glm::vec3& rgb) { return {rgb, 1.0f}; }

// Adds an effect as a child object, so it moves with its parent, while its particles are simulated
// in world space and stay where they were emitted.
rs::ParticleSystem& AddEffect(rs::World& world, rs::SceneObject& parent, const char* name) {
  rs::SceneObject& object = world.CreateObject(name, &parent.GetTransform());
  rs::ParticleSystem& effect = object.AddComponent<rs::ParticleSystem>();
  effect.simulationSpace = rs::SimulationSpace::World;
  return effect;
}

// Short-lived sparks thrown back off the surface that was hit.
rs::ParticleSystem& AddSparks(rs::World& world, rs::SceneObject& root, const BulletTuning& tuning) {
  rs::ParticleSystem& sparks = AddEffect(world, root, "HitParticle");
  sparks.duration = 0.3f;
  sparks.bursts = {{0.0f, tuning.sparkCount}};
  sparks.coneAngle = 55.0f;
  sparks.startLifetime = {0.15f, 0.35f};
  sparks.startSpeed = tuning.sparkSpeed;
  sparks.startSize = tuning.sparkSize;
  // Blends the tracer colour 40% towards white, so the sparks start hotter than the tracer: (1,
  // 0.5, 0) becomes (1, 0.7, 0.4).
  sparks.startColor = Opaque(glm::mix(tuning.color, glm::vec3(1.0f), 0.4f));
  // The zero alpha fades the sparks out as they turn orange, so they do not vanish abruptly at the
  // end of their life.
  sparks.colorOverLifetimeEnd = {1.0f, 0.45f, 0.1f, 0.0f};
  sparks.sizeOverLifetimeEnd = 0.3f;
  sparks.gravityModifier = 1.0f;
  sparks.drag = 2.0f;
  return sparks;
}

// Makes one kind of bullet. The tuning is held by value, so the factory does not depend on the
// record it was built from.
class BulletFactory {
 public:
  BulletFactory(ProjectileKey key, const BulletTuning& tuning) : _key(key), _tuning(tuning) {
    auto glow =
        rs::Material::Create(std::string(EnumName(key)) + "_Tracer", rs::ShaderKind::Unlit, Opaque(tuning.color));
    // The capsule is centred half its length behind the origin: a tracer of length 2 has its
    // centre at z 1 and reaches from 0 to 2. With the tip at the origin, the z scale set by
    // Projectile::GrowTracer moves only the tail.
    auto model = std::make_shared<rs::Model>();
    // The tracer trails behind the tip, so it never pokes through what it is about to hit.
    model->Add(rs::shapes::Unit(Primitive::Capsule), glow, {0.0f, 0.0f, tuning.tracerLength * 0.5f},
               {tuning.tracerWidth, tuning.tracerLength * 0.5f, tuning.tracerWidth}, kAlongZ);
    _model = std::move(model);
  }

  rs::SceneObject& operator()(rs::World& world, rs::Transform* parent) const {
    rs::SceneObject& root = world.CreateObject(std::string(EnumName(_key)), parent);
    Projectile& projectile = root.AddComponent<Projectile>();
    // ProjectileHandler reads this key from a probe copy to match shots to templates, so it must
    // be the key the shot records use.
    projectile.key = _key;
    ApplyTuning(kBulletTuningTable, _tuning, projectile);
    rs::SceneObject& visual = world.CreateObject("Visual", &root.GetTransform());
    projectile.visual = &visual.AddComponent<rs::MeshRenderer>(_model);
    // Projectile::OnCreate reports a missing visual or hitParticle, so both links are needed.
    projectile.hitParticle = &AddSparks(world, root, _tuning);
    return root;
  }

 private:
  ProjectileKey _key;
  BulletTuning _tuning;
  rs::ModelPtr _model;
};

// Makes the rocket: a body with nose, fins and flame in one model, plus a smoke trail, an
// explosion and a scorch mark as separate effects.
class RocketFactory {
 public:
  explicit RocketFactory(const RocketTuning& tuning) : _tuning(tuning) {
    auto body = rs::Material::Create("Rocket_Body", rs::ShaderKind::ToonLit, Opaque(tuning.bodyColor));
    auto trim = rs::Material::Create("Rocket_Trim", rs::ShaderKind::ToonLit, {0.95f, 0.93f, 0.88f, 1.0f});
    auto flame = rs::Material::Create("Rocket_Flame", rs::ShaderKind::Unlit, {1.0f, 0.7f, 0.2f, 1.0f});
    const float length = tuning.bodyLength;
    const float radius = tuning.bodyRadius;
    auto model = std::make_shared<rs::Model>();
    // Body length runs along z, centred on the origin. With length 0.6 and radius 0.1 the front
    // end is at z -0.3, and the nose below is centred one radius further on, at -0.4.
    model->Add(rs::shapes::Unit(Primitive::Cylinder), body, {0.0f, 0.0f, 0.0f}, {radius * 2, length, radius * 2},
               kAlongZ);
    // Nose towards the forward (-z): the cone's tip is +y, turned onto -z.
    model->Add(rs::shapes::Unit(Primitive::Cone), trim, {0.0f, 0.0f, -length * 0.5f - radius},
               {radius * 2, radius * 2, radius * 2}, glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    // Four fins a quarter turn apart around the flight axis, near the tail. With radius 0.1 and
    // length 0.6 the first sits at (0.16, 0, 0.24) and the second at (0, 0.16, 0.24). The same
    // turn is applied to position and box, so each fin stands out radially.
    for (int fin = 0; fin < 4; ++fin) {
      const glm::quat turn = glm::angleAxis(glm::half_pi<float>() * static_cast<float>(fin), glm::vec3(0, 0, 1));
      model->Add(rs::shapes::Unit(Primitive::Box), trim, turn * glm::vec3(radius * 1.6f, 0.0f, length * 0.4f),
                 {radius * 1.6f, radius * 0.25f, length * 0.3f}, turn);
    }
    // The flame's centre is just behind the tail, at z 0.33 for the same sizes, so part of the
    // sphere is sunk into the body.
    model->Add(rs::shapes::Unit(Primitive::Sphere), flame, {0.0f, 0.0f, length * 0.5f + radius * 0.3f},
               glm::vec3(radius * 1.6f));
    _model = std::move(model);
  }

  rs::SceneObject& operator()(rs::World& world, rs::Transform* parent) const {
    rs::SceneObject& root = world.CreateObject("ROCKET", parent);
    RocketProjectile& rocket = root.AddComponent<RocketProjectile>();
    rocket.key = ProjectileKey::ROCKET;
    ApplyTuning(kRocketTuningTable, _tuning, rocket);
    rs::SceneObject& visual = world.CreateObject("Visual", &root.GetTransform());
    rocket.visual = &visual.AddComponent<rs::MeshRenderer>(_model);
    // The trail is not linked to the component as the other two effects are, because it starts by
    // itself and runs without being told to play.
    AddTrail(world, root);
    rocket.hitParticle = &AddExplosion(world, root);
    rocket.decalParticle = &AddScorch(world, root);
    return root;
  }

 private:
  void AddTrail(rs::World& world, rs::SceneObject& root) const {
    rs::ParticleSystem& trail = AddEffect(world, root, "SmokeTrail");
    // Starts a little behind the tail, which is at half the body length: for a length of 0.6 the
    // smoke leaves at z 0.36, clear of the model.
    trail.GetTransform().SetLocalPose({0.0f, 0.0f, _tuning.bodyLength * 0.6f}, kBackwards);
    trail.looping = true;
    trail.playOnAwake = true;
    // Without bursts the smoke comes only from the steady emission rate, which gives an even
    // trail.
    trail.bursts.clear();
    trail.emissionRate = _tuning.smokeRate;
    trail.coneAngle = 12.0f;
    trail.startSpeed = {0.3f, 0.8f};
    trail.startLifetime = {0.5f, 0.9f};
    trail.startSize = {0.12f, 0.2f};
    trail.sizeOverLifetimeEnd = 3.0f;
    trail.startColor = {0.82f, 0.82f, 0.85f, 0.8f};
    trail.colorOverLifetimeStart = {1.0f, 0.9f, 0.7f, 1.0f};
    trail.colorOverLifetimeEnd = {0.55f, 0.55f, 0.6f, 0.0f};
    // Slightly negative gravity lets the smoke drift upwards while it swells to three times its
    // size and fades.
    trail.gravityModifier = -0.05f;
  }

  // The fire is what the rocket's hitParticle refers to. Its cone of 180 degrees throws particles
  // in all directions, unlike the narrower spark cone of a bullet.
  rs::ParticleSystem& AddExplosion(rs::World& world, rs::SceneObject& root) const {
    rs::ParticleSystem& fire = AddEffect(world, root, "HitParticle");
    fire.duration = 0.6f;
    fire.bursts = {{0.0f, _tuning.explosionCount}};
    fire.coneAngle = 180.0f;
    fire.shapeRadius = 0.2f;
    fire.startLifetime = {0.35f, 0.7f};
    fire.startSpeed = _tuning.explosionSpeed;
    fire.startSize = {0.35f, 0.7f};
    fire.startColor = {1.0f, 0.85f, 0.35f, 1.0f};
    fire.colorOverLifetimeEnd = {0.85f, 0.2f, 0.05f, 0.0f};
    fire.sizeOverLifetimeEnd = 1.8f;
    // Strong drag brakes the fast particles soon after the burst, so the fireball swells and then
    // hangs instead of flying apart.
    fire.drag = 4.0f;
    // Dark smoke rising from the blast; a child, so it plays with the fire.
    rs::ParticleSystem& smoke = AddEffect(world, fire.Object(), "Smoke");
    smoke.duration = 1.0f;
    // Starts 0.05 seconds after the fire with a third of its count, so an explosionCount of 30
    // gives 10 puffs. Both scale together when the count is tuned.
    smoke.bursts = {{0.05f, _tuning.explosionCount / 3}};
    smoke.coneAngle = 180.0f;
    smoke.shapeRadius = 0.4f;
    smoke.startLifetime = {0.8f, 1.4f};
    smoke.startSpeed = {0.5f, 1.5f};
    smoke.startSize = {0.5f, 0.9f};
    smoke.startColor = {0.25f, 0.23f, 0.22f, 0.85f};
    smoke.sizeOverLifetimeEnd = 2.2f;
    smoke.gravityModifier = -0.1f;
    smoke.drag = 1.5f;
    return fire;
  }

  // Only rockets have this effect, and it is linked through decalParticle.
  rs::ParticleSystem& AddScorch(rs::World& world, rs::SceneObject& root) const {
    rs::ParticleSystem& scorch = AddEffect(world, root, "DecalParticle");
    scorch.duration = 5.0f;
    scorch.bursts = {{0.0f, _tuning.decalCount}};
    // No spread: the scorch moves to whatever was hit, whose scale would stretch any offset.
    scorch.startSpeed = {0.0f, 0.0f};
    // Lives for 4 to 5 seconds, far longer than the fire, and loses its opacity gradually, so the
    // mark does not pop out of view.
    scorch.startLifetime = {4.0f, 5.0f};
    scorch.startSize = _tuning.decalSize;
    scorch.startColor = {0.08f, 0.07f, 0.06f, 0.75f};
    scorch.colorOverLifetimeStart = {1.0f, 1.0f, 1.0f, 1.0f};
    scorch.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    return scorch;
  }

  RocketTuning _tuning;
  rs::ModelPtr _model;
};

}  // namespace

// The one place where template names are formed. The handler spawns by these names, so a name
// built elsewhere could fail to match.
std::string ProjectileTemplateName(ProjectileKey key) { return "Projectile_" + std::string(EnumName(key)); }

// Lists the same four keys that are registered below. A new projectile kind needs an entry in
// both, or the handler either does not know it or fails to spawn it.
std::vector<std::string> ProjectileTemplateNames() {
  return {ProjectileTemplateName(ProjectileKey::GUN), ProjectileTemplateName(ProjectileKey::SHOTGUN),
          ProjectileTemplateName(ProjectileKey::RIFLE), ProjectileTemplateName(ProjectileKey::ROCKET)};
}

void RegisterProjectileTemplates(rs::TemplateRegistry& templates) {
  // Read once, at registration. Each factory copies its part of the tuning, so this local record
  // may go out of scope, and later changes to the file do not reach templates already registered.
  const ProjectileTuning tuning = ProjectileTuning::Load(ContentPath("templates/projectiles.json"));
  templates.Register(ProjectileTemplateName(ProjectileKey::GUN), BulletFactory(ProjectileKey::GUN, tuning.gun));
  templates.Register(ProjectileTemplateName(ProjectileKey::SHOTGUN),
                     BulletFactory(ProjectileKey::SHOTGUN, tuning.shotgun));
  templates.Register(ProjectileTemplateName(ProjectileKey::RIFLE), BulletFactory(ProjectileKey::RIFLE, tuning.rifle));
  templates.Register(ProjectileTemplateName(ProjectileKey::ROCKET), RocketFactory(tuning.rocket));
}

}  // namespace game
