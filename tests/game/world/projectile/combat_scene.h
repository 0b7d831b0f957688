#pragma once
// A headless scene for shots and blasts: every runtime system, the projectile templates, a
// projectile handler, and helpers that place colliders carrying recording damageables. Frames
// are one physics step long (0.02 s) so steps can be counted exactly.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/world/damage/i_damageable.h"
#include "game/world/projectile/projectile.h"
#include "game/world/projectile/projectile_handler.h"
#include "game/world/projectile/projectile_templates.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/random/random.h"

namespace game::testing {

inline constexpr float kStepFrame = 0.02f;

// Records every hit it takes; pieces of one pretend entity share `hash`.
class RecordingDamageable : public rs::Component, public IDamageable {
 public:
  struct Hit {
    int damage;
    std::string source;
    glm::vec3 sourcePosition;
  };
  int hash = 0;
  std::vector<Hit> hits;
  std::vector<std::string>* journal = nullptr;  // optional shared order of hits

  void TakeDamage(int damage, rs::SceneObject* source) override {
    hits.push_back({damage, source->Name(), source->GetTransform().Position()});
    if (journal) journal->push_back(Object().Name() + " <- " + source->Name());
  }
  int SourceObjectHash() const override { return hash != 0 ? hash : static_cast<int>(Slot()); }
  int TotalDamage() const {
    int total = 0;
    for (const Hit& h : hits) total += h.damage;
    return total;
  }
};

class CombatScene : public ::testing::Test {
 protected:
  CombatScene() {
    rs::Random::Shared().Seed(1234);
    AddRuntimeSystems(world);
    RegisterProjectileTemplates(world.Templates());
    handler = &world.CreateObject("Projectiles").AddComponent<ProjectileHandler>();
    handler->pfProjectiles = ProjectileTemplateNames();
  }
  ~CombatScene() override { rs::Random::Shared().Seed(rs::Random::kDefaultSeed); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(kStepFrame);
  }

  rs::SceneObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
                       rs::Transform* parent = nullptr) {
    rs::SceneObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    object.AddComponent<rs::physics::BoxCollider>().SetSize(size);
    return object;
  }
  RecordingDamageable& Target(const std::string& name, const glm::vec3& position,
                              const glm::vec3& size = glm::vec3(1.0f)) {
    return Box(name, position, size).AddComponent<RecordingDamageable>();
  }

  // Every live projectile of the scene.
  std::vector<Projectile*> Projectiles() const {
    std::vector<Projectile*> found;
    world.FindComponents<Projectile>(found);
    return found;
  }

  static ProjectileArgs Bullet(ProjectileKey key = ProjectileKey::GUN, int amount = 1) {
    ProjectileArgs args;
    args.projectileKey = key;
    args.baseDamage = 40;
    args.speed = 50.0f;
    args.projectileAmount = amount;
    return args;
  }

  rs::World world;
  ProjectileHandler* handler = nullptr;
};

}  // namespace game::testing
