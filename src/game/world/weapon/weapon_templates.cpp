/*
 * Registers one factory per weapon key, and each factory assembles a weapon's whole object tree
 * from its tuning and its look. The tuning file is read at registration and a copy is kept in each
 * factory, so spawning a weapon reads no tuning. BuildWeapon fills the root's components first,
 * then hangs the frame, the slide and four rows of parts under one Body. Each row appends its
 * parts to the root's weaponParts and leaves them inactive.
 */
#include "game/world/weapon/weapon_templates.h"

#include <string>

#include "game/content/reading/content_path.h"
#include "game/world/weapon/launcher.h"
#include "game/world/weapon/magazine.h"
#include "game/world/weapon/muzzle.h"
#include "game/world/weapon/scope.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "game/world/weapon/weapon_looks.h"
#include "game/world/weapon/weapon_root.h"
#include "game/world/weapon/weapon_tuning_tables.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/render/camera_shake_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace game {

namespace {

// Spells the same relative path as kWeaponTuningFile, which names the shipped record, so the two
// have to change together.
constexpr std::string_view kTuningFile = "templates/weapons.json";

// Position and euler are in the parent's space, and leaving them out puts the new object exactly
// on its parent.
rs::SceneObject& Child(rs::World& world, const std::string& name, rs::Transform& parent,
                       glm::vec3 position = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f)) {
  rs::SceneObject& object = world.CreateObject(name, &parent);
  object.GetTransform().SetLocalPose(position, rs::QuatFromEuler(euler));
  return object;
}

// Parented to the part with its origin at that part's own tip. A burst of 14 leaves room under the
// cap of 32 for a second one (28) while the first is still alive.
rs::ParticleSystem& MuzzleFlash(rs::World& world, rs::Transform& parent, glm::vec3 tip) {
  rs::ParticleSystem& flash = Child(world, "MuzzleFlash", parent, tip).AddComponent<rs::ParticleSystem>();
  flash.duration = 0.1f;
  flash.bursts = {{0.0f, 14}};
  flash.startLifetime = {0.04f, 0.09f};
  flash.startSpeed = {0.6f, 2.2f};
  flash.startSize = {0.025f, 0.06f};
  flash.startColor = {1.0f, 0.78f, 0.3f, 1.0f};
  flash.colorOverLifetimeEnd = {1.0f, 0.35f, 0.1f, 0.0f};
  flash.sizeOverLifetimeEnd = 0.3f;
  flash.coneAngle = 18.0f;
  flash.maxParticles = 32;
  return flash;
}

rs::ParticleSystem& DropPuff(rs::World& world, rs::Transform& parent) {
  rs::ParticleSystem& puff = Child(world, "DropPuff", parent).AddComponent<rs::ParticleSystem>();
  puff.duration = 0.3f;
  puff.useUnscaledTime = true;  // parts come off on the upgrade screen, at a tenth of the game's speed
  puff.bursts = {{0.0f, 10}};
  puff.startLifetime = {0.25f, 0.45f};
  puff.startSpeed = {0.2f, 0.6f};
  puff.startSize = {0.02f, 0.04f};
  puff.startColor = {0.85f, 0.85f, 0.9f, 0.9f};
  puff.coneAngle = 180.0f;
  puff.drag = 2.0f;
  // Particles simulated in world space stay where they were released, even if the part they came
  // from moves on.
  puff.simulationSpace = rs::SimulationSpace::World;
  puff.maxParticles = 16;
  return puff;
}

// Seen side on: ahead of the longest muzzle, over the scopes, under the magazines and
// launchers.
glm::vec3 SlotOffset(const PartRowLook& look) {
  // The result is local to the row's group, so the row's mount and mountEuler apply on top of it.
  // Ahead is negative z: a last tip at z -0.30 puts the marker at z -0.36.
  switch (look.type) {
    case WeaponPartType::MUZZLE:
      return look.tips[3] + glm::vec3(0.0f, 0.0f, -0.06f);
    case WeaponPartType::SCOPE:
      return {0.0f, 0.16f, 0.0f};
    case WeaponPartType::MAGAZINE:
      return {0.0f, -0.17f, 0.0f};
    case WeaponPartType::LAUNCHER:
      return {0.0f, -0.13f, 0.0f};
    default:
      return glm::vec3(0.0f);
  }
}

// Builds one part type: a group at the row's mount, then one object per model, numbered by level
// from 0. Part has to be the component class that belongs to look.type, since nothing here
// compares the two.
template <typename Part>
void BuildRow(rs::World& world, rs::Transform& body, const PartRowLook& look, WeaponRoot& weapon) {
  rs::SceneObject& group = Child(world, look.groupName, body, look.mount, look.mountEuler);
  for (size_t level = 0; level < look.models.size(); ++level) {
    rs::SceneObject& object =
        Child(world, std::string(EnumName(look.type)) + "_" + std::to_string(level), group.GetTransform());
    // The first child is the model that falls off when the part is replaced.
    Child(world, "Model", object.GetTransform()).AddComponent<rs::MeshRenderer>(look.models[level]);
    Part& part = object.AddComponent<Part>();
    // Decided at compile time, so a Part class without a disableParticle member still compiles.
    if constexpr (std::is_base_of_v<FallingWeaponPart, Part>)
      part.disableParticle = &DropPuff(world, object.GetTransform());
    // The look needs a tip for every muzzle model, because the level indexes both lists.
    if constexpr (std::is_same_v<Part, Muzzle>)
      part.muzzleFireEffect = &MuzzleFlash(world, object.GetTransform(), look.tips[level]);
    object.SetActive(false);
    // Order matters to anyone indexing this list: rows in the order BuildWeapon adds them, levels
    // rising within each. With four muzzles, the first scope sits at index 4.
    weapon.weaponParts.emplace_back(&part);
  }
  // The upgrade screen anchors this part type's slot button beside the row, clear of the parts.
  Child(world, "UpgradeSlot_" + std::string(EnumName(look.type)), group.GetTransform(), SlotOffset(look))
      .AddComponent<UpgradeSlotUIRef>()
      .upgradeSlotType = look.type;
}

rs::SceneObject& BuildWeapon(rs::World& world, rs::Transform* parent, WeaponKey key, const WeaponTuning& tuning) {
  const WeaponLook& look = GetWeaponLook(key);
  rs::SceneObject& root = world.CreateObject(std::string(EnumName(key)), parent);
  WeaponRoot& weapon = root.AddComponent<WeaponRoot>();
  weapon.weaponKey = key;
  // A whole copy also brings over the firing modes and easing curves, which have no row in the
  // tuning tables.
  weapon.weaponStats = tuning.weaponStats;
  weapon.projectileArgs = tuning.projectileArgs;
  weapon.rocketArgs = tuning.rocketArgs;
  ApplyTuning(kWeaponStanceTuningTable, tuning, weapon);

  rs::CameraShakeSource& shake = root.AddComponent<rs::CameraShakeSource>();
  ApplyTuning(kCameraShakeTuningTable, tuning.cameraShake, shake);
  weapon.cameraImpulseSource = &shake;

  // Reloads run on the real clock, so their animation does too.
  rs::anim::Animator& animator = root.AddComponent<rs::anim::Animator>("gun");
  // The animator reads this mode at each LateUpdate, so setting it after the component is added is
  // early enough.
  animator.updateMode = rs::anim::AnimatorUpdate::RealTime;
  weapon.gunAnimator = &animator;

  // The animator on the root looks up its clips' bones by name beneath it, so renaming an object
  // in this tree can detach it from a clip that moves it.
  rs::Transform& body = Child(world, "Body", root.GetTransform()).GetTransform();
  Child(world, "Frame", body).AddComponent<rs::MeshRenderer>(look.frame);
  Child(world, "Slide", body, look.slidePosition).AddComponent<rs::MeshRenderer>(look.slide);
  // Index and template argument must agree: the looks keep muzzles, scopes, magazines and
  // launchers in that order, and the muzzle row is used again below.
  BuildRow<Muzzle>(world, body, look.rows[0], weapon);
  BuildRow<Scope>(world, body, look.rows[1], weapon);
  BuildRow<Magazine>(world, body, look.rows[2], weapon);
  BuildRow<Launcher>(world, body, look.rows[3], weapon);
  // Projectiles leave a little ahead of the bare barrel, clear of the longest muzzle device.
  const PartRowLook& muzzles = look.rows[0];
  // Being a child of Body, it needs the row's mount added to the tip: z -0.2 and z -0.1 give -0.3.
  // It also stays active whichever muzzle part is hidden.
  weapon.tempMuzzle =
      rs::TransformRef(&Child(world, "tempMuzzle", body, muzzles.mount + muzzles.tips[3]).GetTransform());
  return root;
}

}  // namespace

void RegisterWeaponTemplates(rs::TemplateRegistry& registry) {
  RegisterWeaponTemplates(registry, ContentPath(kTuningFile));
}

void RegisterWeaponTemplates(rs::TemplateRegistry& registry, const std::filesystem::path& tuningFile) {
  const WeaponTunings tunings = ReadWeaponTunings(tuningFile);
  for (WeaponKey key : {WeaponKey::DESERT_EAGLE, WeaponKey::SHOTGUN, WeaponKey::ASSAULT_RIFLE}) {
    // The factory runs long after this function has returned, so it captures this copy by value; a
    // reference into the local tunings would dangle.
    const WeaponTuning tuning = tunings[static_cast<size_t>(key)];
    registry.Register(std::string(EnumName(key)),
                      [key, tuning](rs::World& world, rs::Transform* parent) -> rs::SceneObject& {
                        return BuildWeapon(world, parent, key, tuning);
                      });
  }
}

}  // namespace game
