#include "game/world/target/enemy_template.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/world/target/damageable_body_piece.h"
#include "game/world/target/enemy.h"
#include "game/world/target/health_bar_align_hint.h"
#include "game/world/target/target_tuning_tables.h"
#include "platform/animation/animator.h"
#include "platform/animation/humanoid_rig.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/puppet/humanoid_builder.h"
#include "platform/render/particle_system.h"
#include "platform/render/shapes.h"

namespace game {

struct EnemyLook {
  rs::MaterialPtr body, hit, dead, skin, gear, accent, eyes;
  rs::ModelPtr helmet, club, boot, belt, face;
  std::vector<rs::ModelPtr> muscles;  // a capsule per muscle, in the puppet's order
  // The kind's own gear, a model per piece, of unit shapes (shared meshes, so every box of one
  // colour is one instanced draw, whoever wears it); in the order of the kind's gear list.
  std::vector<rs::ModelPtr> gearModels;
};

namespace {

constexpr float kMaxLimbSpeed = 15.0f;

glm::vec4 Opaque(const glm::vec3& c) { return {c, 1.0f}; }

std::shared_ptr<EnemyLook> MakeLook(const std::string& name, const EnemyKindTuning& t) {
  auto look = std::make_shared<EnemyLook>();
  look->body = rs::Material::Create(name + "Default", rs::ShaderKind::ToonLit, Opaque(t.bodyColor));
  look->body->SetColor("_RimColor", glm::vec4(1.0f, 0.95f, 0.9f, 1.0f));
  // The hit flash: plain white, lit from within so it reads white in the shade too.
  look->hit = rs::Material::Create(name + "Hit", rs::ShaderKind::ToonLit, glm::vec4(1.0f));
  look->hit->SetColor("_EmissionColor", glm::vec4(0.85f, 0.85f, 0.85f, 1.0f));
  look->dead = rs::Material::Create(name + "Dead", rs::ShaderKind::ToonLit, glm::vec4(0.42f, 0.42f, 0.45f, 1.0f));
  look->skin = rs::Material::Create(name + "Skin", rs::ShaderKind::ToonLit, Opaque(t.skinColor));
  look->gear = rs::Material::Create(name + "Gear", rs::ShaderKind::ToonLit, Opaque(t.gearColor));
  look->eyes = rs::Material::Create(name + "Eyes", rs::ShaderKind::Unlit, glm::vec4(0.08f, 0.08f, 0.1f, 1.0f));
  look->accent = rs::Material::Create(name + "Accent", rs::ShaderKind::ToonLit, Opaque(t.accentColor));

  const float s = t.size;
  auto helmet = std::make_shared<rs::Model>();
  helmet->Add(rs::shapes::Sphere(0.135f * s, 12, 8), look->gear, {0, 0, 0}, {1.0f, 0.72f, 1.0f});
  helmet->Add(rs::shapes::Cylinder(0.16f * s, 0.02f * s, 12), look->gear, {0, -0.02f * s, -0.02f * s});
  look->helmet = helmet;
  auto club = std::make_shared<rs::Model>();
  club->Add(rs::shapes::Cylinder(0.025f * s, 0.55f * s, 8), look->gear, {0, 0.22f * s, 0});
  club->Add(rs::shapes::Cylinder(0.04f * s, 0.25f * s, 8), look->gear, {0, 0.4f * s, 0});
  look->club = club;
  auto boot = std::make_shared<rs::Model>();
  boot->Add(rs::shapes::Box({0.12f * s, 0.09f * s, 0.2f * s}), look->gear,
            {0, 0, 0.04f * s});  // toes forward on the flipped shin
  look->boot = boot;
  auto belt = std::make_shared<rs::Model>();
  belt->Add(rs::shapes::Cylinder(0.135f * s, 0.05f * s, 12), look->gear);
  look->belt = belt;
  auto face = std::make_shared<rs::Model>();
  face->Add(rs::shapes::Box({0.15f * s, 0.12f * s, 0.04f * s}), look->skin);
  face->Add(rs::shapes::Box({0.035f * s, 0.025f * s, 0.01f * s}), look->eyes, {-0.035f * s, 0.02f * s, -0.022f * s});
  face->Add(rs::shapes::Box({0.035f * s, 0.025f * s, 0.01f * s}), look->eyes, {0.035f * s, 0.02f * s, -0.022f * s});
  look->face = face;

  for (const GearPiece& piece : t.gear) {
    const rs::MaterialPtr* material = &look->gear;
    if (piece.color == GearColor::Accent)
      material = &look->accent;
    else if (piece.color == GearColor::Skin)
      material = &look->skin;
    else if (piece.color == GearColor::Body)
      material = &look->body;
    auto model = std::make_shared<rs::Model>();
    model->Add(rs::shapes::Unit(piece.shape), *material, piece.position * s, piece.size * s,
               glm::quat(glm::radians(piece.rotation)));
    look->gearModels.push_back(std::move(model));
  }
  return look;
}

// One enemy's shade of its kind: brightness and each channel moved a little, never past white.
glm::vec4 Shade(rs::Random& random, float brightness, float hue) {
  const float b = 1.0f + random.Range(-brightness, brightness);
  glm::vec4 tint(1.0f);
  for (int c = 0; c < 3; ++c) tint[c] = std::clamp(b * (1.0f + random.Range(-hue, hue)), 0.0f, 1.25f);
  return tint;
}

// The kind's own stream of shades, the same every run: seeded by its name, apart from the
// game's shared generator so a look never changes what the game does.
uint32_t NameSeed(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

rs::anim::HumanoidProportions Scaled(float s) {
  rs::anim::HumanoidProportions p;
  for (float* length : {&p.upperLegLength, &p.lowerLegLength, &p.hipHalfWidth, &p.pelvisLength, &p.spineLength,
                        &p.headLength, &p.shoulderHalfWidth, &p.shoulderDrop, &p.upperArmLength, &p.lowerArmLength})
    *length *= s;
  return p;
}

// A decoration riding on a muscle; it keeps its own colours through flashes.
rs::SceneObject& Attach(rs::World& world, rs::Transform& muscle, const char* name, rs::ModelPtr model,
                        const glm::vec3& position) {
  rs::SceneObject& o = world.CreateObject(name, &muscle);
  o.GetTransform().SetLocalPosition(position);
  o.AddComponent<rs::MeshRenderer>(std::move(model));
  return o;
}

void AddHitSparks(rs::World& world, rs::Transform& spine, float size) {
  rs::SceneObject& o = world.CreateObject("HitEffect", &spine);
  o.GetTransform().SetLocalPosition({0, 0.25f * size, 0});
  auto& sparks = o.AddComponent<rs::ParticleSystem>();
  sparks.duration = 0.3f;
  sparks.bursts = {{0.0f, 14}};
  sparks.coneAngle = 180.0f;
  sparks.startLifetime = {0.25f, 0.45f};
  sparks.startSpeed = {2.0f, 4.5f};
  sparks.startSize = {0.05f, 0.11f};
  sparks.startColor = {1.0f, 0.55f, 0.25f, 1.0f};
  sparks.colorOverLifetimeEnd = {0.8f, 0.1f, 0.05f, 0.0f};
  sparks.sizeOverLifetimeEnd = 0.3f;
  sparks.gravityModifier = 0.6f;
  sparks.drag = 2.0f;
  sparks.simulationSpace = rs::SimulationSpace::World;
  sparks.maxParticles = 64;
}

// A capsule renderer in the enemy's shade and a body piece on every muscle (the head's
// multiplier makes head shots); the capsules' models are made at the kind's first build.
void DressMuscles(rs::puppet::Puppet& puppet, Enemy& enemy, EnemyLook& look, const EnemyKindTuning& t,
                  const glm::vec4& shade) {
  const bool firstBuild = look.muscles.empty();
  for (size_t i = 0; i < puppet.muscles.size(); ++i) {
    const rs::puppet::Muscle& m = puppet.muscles[i];
    rs::Transform* muscle = m.transform.Get();
    if (firstBuild) {
      auto* capsule = muscle->Object().GetComponent<rs::physics::CapsuleCollider>();
      auto model = std::make_shared<rs::Model>();
      model->Add(rs::shapes::Capsule(capsule->Radius(), capsule->Height(), 10, 3), look.body, capsule->Center());
      look.muscles.push_back(std::move(model));
    }
    muscle->Object().AddComponent<rs::MeshRenderer>(look.muscles[i]).tint = shade;
    auto& piece = muscle->Object().AddComponent<DamageableBodyPiece>();
    piece.baseEntity = &enemy;
    const bool head = m.name == rs::anim::BoneName(rs::anim::HumanoidBone::Head);
    piece.bodyPiece = head ? BodyPiece::HEAD : BodyPiece::NONE;
    piece.damageMultiplier = head ? t.headMultiplier : t.limbMultiplier;
  }
}

// The face, the kind's gear as drawn from `shades`, the health bar's hint, the helmet, boots,
// belt and club.
void AddGear(rs::World& world, rs::puppet::Puppet& puppet, Enemy& enemy, const EnemyLook& look,
             const EnemyKindTuning& t, rs::Random& shades) {
  const float s = t.size;
  rs::Transform& head = *puppet.FindMuscle("Head")->transform.Get();
  const float headLength = head.Object().GetComponent<rs::physics::CapsuleCollider>()->Height();
  const float headRadius = head.Object().GetComponent<rs::physics::CapsuleCollider>()->Radius();
  Attach(world, head, "Face", look.face, {0, 0.45f * headLength, -0.9f * headRadius})
      .GetComponent<rs::MeshRenderer>()
      ->tint = Shade(shades, t.skinSpread, 0.0f);
  // Each piece (or set of pieces: a cap's crown and brim) is worn by its share of the kind,
  // drawn in list order from the shades' stream.
  std::vector<std::pair<std::string_view, bool>> sets;
  for (size_t i = 0; i < t.gear.size(); ++i) {
    const GearPiece& piece = t.gear[i];
    auto drawn = std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set.first == piece.set; });
    bool worn = true;
    if (!piece.set.empty() && drawn != sets.end()) {
      worn = drawn->second;
    } else {
      worn = piece.chance >= 1.0f || shades.Value01() < piece.chance;
      if (!piece.set.empty()) sets.emplace_back(piece.set, worn);
    }
    const rs::puppet::Muscle* muscle = worn ? puppet.FindMuscle(piece.bone) : nullptr;
    if (muscle) Attach(world, *muscle->transform.Get(), "Gear", look.gearModels[i], {0, 0, 0});
  }
  // The health bar floats just over the crown (over the helmet too), not a body length above.
  head.Object().AddComponent<HealthBarAlignHint>().localOffset = {0, headLength + 0.3f * s, 0};
  if (t.helmet) {
    rs::SceneObject& helmet = Attach(world, head, "Helmet", look.helmet, {0, 0.68f * headLength, 0});
    helmet.AddComponent<rs::physics::SphereCollider>().SetRadius(0.13f * s);
    auto& body = helmet.AddComponent<rs::physics::RigidBody>();
    body.SetMass(1.5f);
    body.SetKinematic(true);
    enemy.helmet = &body;
  }
  for (const char* leg : {"LowerLeg.L", "LowerLeg.R"}) {
    rs::Transform& shin = *puppet.FindMuscle(leg)->transform.Get();
    const float shinLength = shin.Object().GetComponent<rs::physics::CapsuleCollider>()->Height();
    Attach(world, shin, "Boot", look.boot, {0, shinLength - 0.04f * s, 0});
  }
  rs::Transform& hips = *puppet.muscles.front().transform.Get();
  Attach(world, hips, "Belt", look.belt, {0, 0.1f * s, 0});
  rs::Transform& hand = *puppet.FindMuscle("LowerArm.R")->transform.Get();
  const float forearm = hand.Object().GetComponent<rs::physics::CapsuleCollider>()->Height();
  rs::SceneObject& club = Attach(world, hand, "Club", look.club, {0, forearm - 0.05f * s, 0});
  // The forearm's body runs down the arm with its z turned backwards: a quarter turn about x
  // holds the club out in front.
  club.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
  enemy.weaponMeshRenderer = club.GetComponent<rs::MeshRenderer>();
}

}  // namespace

EnemyTemplate::EnemyTemplate(std::string name, const EnemyKindTuning& tuning, const EnemyBehaviourTuning& behaviour)
    : _name(std::move(name)), _tuning(tuning), _behaviour(behaviour), _shades(NameSeed(_name)) {}

rs::SceneObject& EnemyTemplate::Build(rs::World& world, rs::Transform* parent) {
  if (!_look) _look = MakeLook(_name, _tuning);
  const EnemyKindTuning& t = _tuning;
  const float s = t.size;

  rs::SceneObject& root = world.CreateObject(_name, parent);
  Enemy& enemy = root.AddComponent<Enemy>();
  ApplyTuning(kEnemyTuningTable, t, enemy);
  enemy.behaviour = _behaviour;
  enemy.defaultMaterial = _look->body;
  enemy.hitMaterial = _look->hit;
  enemy.deadMaterial = _look->dead;

  // The skeleton is built at the template's origin so the ragdoll is sized in its own frame.
  rs::SceneObject& character = world.CreateObject("Character", &root.GetTransform());
  rs::anim::BuildHumanoidRig(character, Scaled(s));
  enemy.animator = &character.AddComponent<rs::anim::Animator>("enemy");

  rs::SceneObject& ragdoll = world.CreateObject("Ragdoll", &root.GetTransform());
  // Kinematic until the enemy switches it on: it stands exactly on its animation meanwhile.
  rs::puppet::Puppet* puppet = rs::puppet::BuildHumanoidPuppet(
      ragdoll, character.GetTransform(), {.totalMass = t.mass, .mode = rs::puppet::PuppetMode::Kinematic});
  if (!puppet) return root;  // logged by the builder; the enemy reports the missing ragdoll
  // A hard shot throws a limb at this speed at most, which the floor still stops.
  puppet->maxSpeed = kMaxLimbSpeed;

  const glm::vec4 shade = Shade(_shades, t.tintSpread, t.hueSpread);
  DressMuscles(*puppet, enemy, *_look, t, shade);
  AddGear(world, *puppet, enemy, *_look, t, _shades);
  AddHitSparks(world, *puppet->FindMuscle("Spine")->transform.Get(), s);
  return root;
}

}  // namespace game
