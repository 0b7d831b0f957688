#pragma once
// A level scene reduced to what money needs: the runtime systems, a floor on the "Floor" layer
// with its top at y = 0, the player's health, a camera, a money counter on a canvas, the hub,
// the saved data and the currency manager, with the target and coin templates.
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/composition/runtime_systems.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/world/currency/currency_manager.h"
#include "game/world/currency/currency_templates.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/target/base_entity.h"
#include "game/world/target/target_templates.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_system.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "support/floor.h"
#include "support/level_container.h"

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct CurrencyScene {
  rs::World world;
  GameData gameData;
  std::unique_ptr<rs::di::Container> container;
  GameSignals* signals = nullptr;
  CurrencyManager* manager = nullptr;
  rs::Camera* camera = nullptr;
  rs::ui::UiRect* counter = nullptr;
  rs::SceneObject* shot = nullptr;  // the source of every hit

  CurrencyScene() {
    rs::Random::Shared().Seed(11);
    AddRuntimeSystems(world);
    RegisterTargetTemplates(world.Templates(), ShippedTargetTuning());
    RegisterCurrencyTemplates(world.Templates());
    world.BeginBatch();
    rs::testing::MakeFloor(world);
    world.CreateObject("Player").AddComponent<PlayerHealthController>().maxHealth = 10;

    rs::SceneObject& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 3, 6});
    cameraObject.GetTransform().LookAt({0, 0, -4});
    camera = &cameraObject.AddComponent<rs::Camera>();

    rs::SceneObject& canvas = world.CreateObject("Hud");
    canvas.AddComponent<rs::ui::Canvas>();
    canvas.AddComponent<rs::ui::UiRect>();
    rs::SceneObject& coin = world.CreateObject("CounterCoin", &canvas.GetTransform());
    counter = &coin.AddComponent<rs::ui::UiRect>();
    counter->SetAnchors({1, 1}, {1, 1});
    counter->SetSizeDelta({80, 80});
    counter->SetAnchoredPosition({-150, -100});

    rs::SceneObject& managerObject = world.CreateObject("Currency");
    manager = &managerObject.AddComponent<CurrencyManager>();
    manager->pfMoney = std::string(kCoinTemplate);
    manager->targetRoot = counter;
    shot = &world.CreateObject("Shot");

    container = game::testing::BuildLevelContainer<PlayerHealthController, CurrencyManager>(world, {}, &gameData);
    world.EndBatch();
    signals = container->Resolve<GameSignals>();
    Frames(1);  // every Start has run and the floor is in the physics world
  }

  template <typename T>
  T& Spawn(const std::string& name, const glm::vec3& position, float yaw = 0.0f) {
    rs::SceneObject* object = container->Spawn(name);
    object->GetTransform().SetPositionAndRotation(position, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    return *object->GetComponent<T>();
  }
  // The whole damage arrives in one call, as from one shot.
  void Hit(BaseEntity& entity, int damage = 1) { entity.TakeDamage(damage, 1.0f, shot, BodyPiece::NONE); }

  const std::vector<rs::Ref<rs::SceneObject>>& Coins() const { return manager->spawnedCurrencies(); }
  rs::Transform& Coin(size_t i) const { return Coins().at(i).Get()->GetTransform(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // Whole frames covering `seconds` of real time.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
};

}  // namespace game::test
