#pragma once
// A level scene reduced to what the HUD talks to: the runtime systems (headless), the event
// hub, the saved data, the preferences (in a temporary folder), a level root with fighting
// stages, a camera and a scripted pointer.
// Build() injects and creates everything that was made before it, the way a level scene does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/stages/basic_stage_root.h"
#include "game/flow/stages/enemy_mover.h"
#include "game/hud/screen/hud_templates.h"
#include "game/world/target/base_entity.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/files/temp_folder.h"
#include "platform/input/scripted_input_source.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "support/level_container.h"

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct HudScene {
  HudScene() {
    rs::PreferenceStore::UseSharedFile(prefsFolder / "preferences.json");
    auto input = std::make_unique<rs::input::ScriptedInputSource>();
    pointer = input.get();
    RuntimeSystemsOptions options;
    options.input = std::move(input);
    AddRuntimeSystems(world, std::move(options));
    RegisterHudTemplates(world.Templates(), ShippedHudTuning());
    world.BeginBatch();
    rs::SceneObject& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 1.6f, 8.0f});
    cameraObject.GetTransform().LookAt({0.0f, 1.0f, 0.0f});
    camera = &cameraObject.AddComponent<rs::Camera>();
    levelRoot = &world.CreateObject("LevelRoot").AddComponent<LevelRoot>();
  }
  ~HudScene() {
    if (_batchOpen) world.EndBatch();
  }
  HudScene(const HudScene&) = delete;
  HudScene& operator=(const HudScene&) = delete;

  // A fighting stage whose enemy group holds plain entities at the given places.
  BasicStageRoot& AddStage(const std::vector<glm::vec3>& enemies = {}) {
    rs::SceneObject& stageObject = world.CreateObject("Stage", &levelRoot->GetTransform());
    auto& stage = stageObject.AddComponent<BasicStageRoot>();
    auto& mover = world.CreateObject("Enemies", &stageObject.GetTransform()).AddComponent<EnemyMover>();
    for (const glm::vec3& at : enemies) {
      rs::SceneObject& enemy = world.CreateObject("Enemy", &mover.GetTransform());
      enemy.GetTransform().SetPosition(at);
      mover.entitiesToMove.emplace_back(&enemy.AddComponent<BaseEntity>());
    }
    stage.enemyMover = &mover;
    levelRoot->stages.emplace_back(&stage);
    return stage;
  }

  void Build() {
    container = game::testing::BuildLevelContainer<LevelRoot>(
        world,
        [&](rs::di::ContainerBuilder& builder) {
          for (const auto& add : registrations) add(builder);
        },
        &gameData);
    signals = container->Resolve<GameSignals>();
    world.EndBatch();
    _batchOpen = false;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }
  void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  double Now() const { return world.GetClock().RealTime(); }
  // A tap on the screen at the start of the next frame.
  void TapNextFrame(glm::vec2 at) { pointer->Tap(Now(), at); }
  static glm::vec2 Centre(const rs::ui::UiRect& rect) { return rect.WorldRect().Center(); }

  rs::testing::TempFolder prefsFolder;  // before the world, so it outlives it
  rs::World world;
  GameData gameData;
  // More services for the container, added by the scene's own builders.
  std::vector<std::function<void(rs::di::ContainerBuilder&)>> registrations;
  rs::input::ScriptedInputSource* pointer = nullptr;
  rs::Camera* camera = nullptr;
  LevelRoot* levelRoot = nullptr;
  std::unique_ptr<rs::di::Container> container;
  GameSignals* signals = nullptr;

  bool _batchOpen = true;
};

}  // namespace game::test
