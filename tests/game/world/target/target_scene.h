#pragma once
// A level scene reduced to what targets need: the runtime systems, a floor on the "Floor" layer,
// the player's health at the origin, the hub, and the target templates spawned through the
// container as a level would.
#include <memory>
#include <string>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/content/signals/game_signals.h"
#include "game/world/damage/i_damageable.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/target/enemy.h"
#include "game/world/target/target_templates.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/random/random.h"
#include "support/floor.h"
#include "support/level_container.h"

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct TargetScene {
  rs::World world;
  std::unique_ptr<rs::di::Container> container;
  PlayerHealthController* player = nullptr;
  GameSignals* signals = nullptr;
  rs::SceneObject* shot = nullptr;  // stands in for a projectile: a source in front of the targets
  std::vector<std::string> journal;

  TargetScene() {
    rs::Random::Shared().Seed(7);
    AddRuntimeSystems(world);
    RegisterTargetTemplates(world.Templates(), ShippedTargetTuning());
    world.BeginBatch();
    rs::testing::MakeFloor(world);
    rs::SceneObject& playerObject = world.CreateObject("Player");
    player = &playerObject.AddComponent<PlayerHealthController>();
    player->maxHealth = 10;
    shot = &world.CreateObject("Shot");
    container = game::testing::BuildLevelContainer<PlayerHealthController>(world, {});
    world.EndBatch();
    signals = container->Resolve<GameSignals>();
  }

  rs::SceneObject& Spawn(const std::string& name, const glm::vec3& position, float yaw = 0.0f) {
    rs::SceneObject* object = container->Spawn(name);
    object->GetTransform().SetPositionAndRotation(position, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    return *object;
  }
  // An enemy standing `distance` in front of the player (on -z), facing them.
  Enemy& SpawnEnemy(const std::string& name = "Enemy", float distance = 8.0f) {
    return *Spawn(name, {0, 0, -distance}, 180.0f).GetComponent<Enemy>();
  }

  // Hits the target from 2 units in front, as a shot would: an enemy on its muscle named
  // `muscle`, a box on itself.
  void Hit(rs::SceneObject& target, int damage = 1, const std::string& muscle = "Spine") {
    Enemy* enemy = target.GetComponent<Enemy>();
    rs::Transform& at = enemy ? *enemy->ragrig()->FindMuscle(muscle)->transform.Get() : target.GetTransform();
    shot->GetTransform().SetPosition(at.Position() + glm::vec3(0, 0, 2));
    shot->GetTransform().LookAt(at.Position());
    at.Object().GetComponent<IDamageable>()->TakeDamage(damage, shot);
  }

  void Record(rs::Event<BaseEntity*>& event, std::string text) {
    event.Subscribe(this, &event, [this, text](BaseEntity*) { journal.push_back(text); });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // Whole frames covering `seconds` of real time.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
};

}  // namespace game::test
