// The upgrade screen's flow drawn by the real renderer in a window (a private Xvfb when there is
// no display), in a level scene built from a level file: the evolve animation midway and the
// level-end forced upgrade with its hint, and what the open screen costs in draw calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/composition/game_templates.h"
#include "game/composition/level_lifetime_scope.h"
#include "game/composition/level_scene.h"
#include "game/composition/runtime_systems.h"
#include "game/content/progress/game_documents.h"
#include "game/content/reading/content_path.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_file.h"
#include "game/hud/panels/tap_to_play_panel.h"
#include "game/upgrade/forced/level_end_force_upgrade_manager.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/evolve_anim.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/gl_backend.h"
#include "platform/render/render_system.h"
#include "platform/window/test_display.h"
#include "platform/window/window.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class UpgradeScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    RS_NEED_DISPLAY(rs::test::EnsureDisplay(), "no display and no Xvfb");
    window = rs::Window::Open({.title = "Railshot upgrade test", .width = 540, .height = 960, .vsync = false});
    RS_NEED_DISPLAY(window, "no window could be opened on this display");
    rs::DataFolder::Set(folder.Path());
    rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
    auto backend = rs::GlBackend::Create();
    ASSERT_NE(backend, nullptr);
    RuntimeSystemsOptions options;
    options.renderer = std::move(backend);
    AddRuntimeSystems(world, std::move(options));
    window->PumpEvents(world.GetScreen());
    world.FindSystem<rs::RenderSystem>()->SetPreparesPasses(false);
    assets.Load(ContentPath(""));
    RegisterGameTemplates(world.Templates());
    world.Scenes().Add("Level_04", [this](rs::World& w) { BuildLevelScene(w, "Level_04", assets); });
    world.LoadScene("Level_04");
    Run(0.1f);
    // Past the tap to play: the forced upgrade and the evolve come in a level being played.
    if (auto* prompt = world.FindComponent<TapToPlayPanel>()) world.Destroy(prompt->Object());
    world.FindComponent<LevelLifetimeScope>()->container()->Resolve<GameSignals>()->StartLevel.Raise();
    Run(0.4f);
    panel = world.FindComponent<WeaponUpgradePanel>(true);
    ASSERT_NE(panel, nullptr);
  }
  void Run(float realSeconds) {
    for (int i = 0, n = static_cast<int>(realSeconds / kFrame + 0.5f); i < n; ++i) {
      world.Frame(kFrame);
      window->Present(0);
    }
  }
  // Frames in between draw no 3D (a software GL is slow); these draw one whole frame.
  uint32_t DrawCalls() {
    rs::RenderSystem& render = *world.FindSystem<rs::RenderSystem>();
    render.SetPreparesPasses(true);
    Run(kFrame);
    render.SetPreparesPasses(false);
    return render.Stats().drawCalls;
  }
  void Capture(const std::string& name) {
    const std::string path = (folder / ("upgrade_" + name + ".png")).string();
    world.FindSystem<rs::RenderSystem>()->CaptureScreenshot(path);
    DrawCalls();
    std::printf("screenshot: %s\n", path.c_str());
  }

  rs::testing::TempFolder folder;  // this run's own: other test runs on the machine draw too
  std::unique_ptr<rs::Window> window;
  GameDocuments assets;
  rs::World world;
  WeaponUpgradePanel* panel = nullptr;
};

TEST_F(UpgradeScreenshot, TheEvolveAnimationMidway) {
  auto* gun = world.FindComponent<PlayerGunController>();
  const WeaponRoot* weapon = gun->currentWeapon.Get();
  ASSERT_NE(weapon, nullptr);
  EvolveAnim* anim = panel->evolveAnim.Get();
  ASSERT_NE(anim, nullptr);
  // As the evolve hands the gun over: the world slowed, the player's gun no longer drawn.
  world.GetClock().SetTimeScale(0.1f);
  world.FindComponent<WeaponRenderCameraManager>()->DisableCamera();
  anim->ShowSwitchAnimation(weapon->GetTransform().Position(), weapon->GetTransform().Rotation(), 0, 1, nullptr);
  Run(1.6f);
  Capture("evolve_flash");
  Run(1.2f);
  Capture("evolve_new_gun");
}

TEST_F(UpgradeScreenshot, TheForcedUpgradeWithItsHintAndTheDrawCallsOfTheOpenScreen) {
  const uint32_t closed = DrawCalls();
  auto* upgrades = world.FindComponent<UpgradeManager>();
  int32_t remaining = 0;
  upgrades->GetWeaponUpgradeProgress(WeaponKey::DESERT_EAGLE, WeaponPartType::SCOPE, remaining);
  assets.gameData.currency = remaining;
  world.FindComponent<LevelEndForceUpgradeManager>()->StartForceUpgradeRoutine([] {});
  Run(1.5f);
  ASSERT_TRUE(panel->Object().ActiveSelf());
  Capture("forced_upgrade");
  const uint32_t open = DrawCalls();
  std::printf("draw calls: %u with the screen closed, %u open (%d more)\n", closed, open,
              static_cast<int>(open) - static_cast<int>(closed));
  EXPECT_LE(static_cast<int>(open) - static_cast<int>(closed), 20);
}

}  // namespace
}  // namespace game
