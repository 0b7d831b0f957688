// The HUD drawn by the real renderer in a window (a private Xvfb when there is no display): the
// start screen, the success card and the fail card, checked where the layout puts them.
#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic pop

#include <string>

#include "game/composition/runtime_systems.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/hud/ammo/ammo_panel.h"
#include "game/hud/panels/currency_panel.h"
#include "game/hud/panels/fail_panel.h"
#include "game/hud/panels/pause_card.h"
#include "game/hud/panels/success_panel.h"
#include "game/hud/panels/tap_to_play_panel.h"
#include "game/hud/screen/hud.h"
#include "game/hud/screen/hud_templates.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/di/container.h"
#include "platform/files/temp_folder.h"
#include "platform/publisher/ad_manager.h"
#include "platform/publisher/interstitial_overlay.h"
#include "platform/render/camera.h"
#include "platform/render/gl_backend.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_image.h"
#include "platform/window/test_display.h"
#include "platform/window/window.h"
#include "support/level_container.h"
#include "support/png_reader.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class HudScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    RS_NEED_DISPLAY(rs::test::EnsureDisplay(), "no display and no Xvfb");
    window = rs::Window::Open({.title = "Railshot HUD test", .width = 540, .height = 960, .vsync = false});
    RS_NEED_DISPLAY(window, "no window could be opened on this display");
    world = std::make_unique<rs::World>();
    auto backend = rs::GlBackend::Create();
    ASSERT_NE(backend, nullptr);
    RuntimeSystemsOptions options;
    options.renderer = std::move(backend);
    AddRuntimeSystems(*world, std::move(options));
    window->PumpEvents(world->GetScreen());
    RegisterHudTemplates(world->Templates(), ShippedHudTuning());
    gameData.currency = 215;
    gameData.currentLevel = 3;
    world->BeginBatch();
    rs::SceneObject& cameraObject = world->CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 1.6f, 6});
    cameraObject.AddComponent<rs::Camera>();
    rs::SceneObject& holder = world->CreateObject("Gun");
    holder.SetActive(false);
    gun = &holder.AddComponent<PlayerGunController>();
    weapon = &world->CreateObject("Weapon").AddComponent<WeaponRoot>();
    weapon->weaponStats.baseMagazineCapacity = 6;
    weapon->weaponStats.launcherCapacity = 2;
    weapon->weaponStats.fireCooldown = 0.0f;
    hud = BuildHud(*world, nullptr, ShippedHudTuning());
    container = game::testing::BuildLevelContainer<PlayerGunController>(*world, {}, &gameData);
    world->EndBatch();
    signals = container->Resolve<GameSignals>();
    weapon->Init({}, {}, rs::Ref<GameSignals>::Of(signals, *signals));
    gun->currentWeapon = weapon;
    signals->OnPlayerWeaponChanged.Raise();
    for (int i = 0; i < 5; ++i) world->Frame(kFrame);
  }
  void TearDown() override {
    container.reset();
    world.reset();
  }

  rs::Image Capture(const std::string& name) {
    const std::string path = (folder / ("hud_" + name + ".png")).string();
    world->FindSystem<rs::RenderSystem>()->CaptureScreenshot(path);
    world->Frame(kFrame);
    window->Present(0);
    return rs::testing::ReadPng(path);
  }
  // The pixel at the centre of a widget.
  static rs::Rgba8 At(const rs::Image& shot, rs::Component& widget) {
    const glm::vec2 c = widget.Object().GetComponent<rs::ui::UiRect>()->WorldRect().Center();
    return shot.At(static_cast<int>(c.x), shot.Height() - 1 - static_cast<int>(c.y));
  }
  rs::Component& Card(rs::Component& panel) {
    return *panel.GetTransform().Find("Card")->Object().GetComponent<rs::ui::Image>();
  }

  rs::testing::TempFolder folder;  // this run's own: other test runs on the machine draw too
  std::unique_ptr<rs::Window> window;
  std::unique_ptr<rs::World> world;
  GameData gameData;
  std::unique_ptr<rs::di::Container> container;
  GameSignals* signals = nullptr;
  PlayerGunController* gun = nullptr;
  WeaponRoot* weapon = nullptr;
  HudPieces hud;
};

// The bright sky behind the HUD passes for a white rocket, so the checks read colours the sky
// never has: the spent shells' dark grey, a cartridge's copper and the crosshair's dark ring,
// at the point tapped, well away from where the crosshair starts.
TEST_F(HudScreenshot, InPlayTheAmmunitionColumnAndTheCrossHairShow) {
  hud.tapToPlay->Object().SetActive(false);
  const glm::vec2 tap{300.0f, 700.0f};  // clear of the spent rounds flying off the column
  signals->OnFireRequestDown.Raise({tap.x, tap.y, 0.0f});
  for (int shot = 0; shot < 3; ++shot) {
    weapon->Fire({0.0f, 1.0f, -5.0f});
    for (int i = 0; i < 5; ++i) world->Frame(kFrame);
  }
  const rs::Image shot = Capture("play");
  auto pixel = [&](glm::vec2 at) {
    return shot.At(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
  };
  auto slot = [&](size_t i) { return pixel(glm::vec2(hud.ammo->ammo()[i]->GetTransform().Position())); };
  auto text = [](rs::Rgba8 c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); };

  const rs::Rgba8 spent = slot(0);
  EXPECT_LT(spent.r + spent.g + spent.b, 360) << "spent shell " << text(spent);
  const rs::Rgba8 cartridge = slot(4);
  EXPECT_GT(int{cartridge.r}, int{cartridge.b} + 60) << "cartridge " << text(cartridge);
  // The darkest pixel across the crosshair's width, through its middle and in open sky below.
  auto darkest = [&](glm::vec2 centre) {
    rs::Rgba8 found{255, 255, 255, 255};
    for (int dx = -45; dx <= 45; ++dx) {
      const rs::Rgba8 c = pixel(centre + glm::vec2(dx, 0));
      if (c.r + c.g + c.b < found.r + found.g + found.b) found = c;
    }
    return found;
  };
  const rs::Rgba8 sky = darkest(tap - glm::vec2(0, 150));
  ASSERT_GT(sky.r + sky.g + sky.b, 450) << "sky " << text(sky);
  const rs::Rgba8 ring = darkest(tap);
  EXPECT_LT(ring.r + ring.g + ring.b, 400) << "crosshair " << text(ring);
}

TEST_F(HudScreenshot, TheResultCardsShowTheirColoursOverTheGame) {
  const rs::Image start = Capture("start");
  ASSERT_EQ(start.Width(), world->GetScreen().width);

  signals->OnLevelSucceed.Raise();
  world->Frame(kFrame);
  const rs::Image success = Capture("success");
  const rs::Rgba8 green = At(success, Card(*hud.success));
  EXPECT_GT(green.g, green.r + 40) << int(green.r) << "," << int(green.g) << "," << int(green.b);

  hud.success->Object().SetActive(false);
  signals->OnLevelFailed.Raise();
  world->Frame(kFrame);
  const rs::Image fail = Capture("fail");
  const rs::Rgba8 red = At(fail, Card(*hud.fail));
  EXPECT_GT(red.r, red.g + 60) << int(red.r) << "," << int(red.g) << "," << int(red.b);
}

TEST_F(HudScreenshot, ThePauseCardDimsEverythingAndReadsPaused) {
  BuildPauseCard(*world);
  const rs::Image before = Capture("before_pause");
  world->SetPaused(true);
  world->Frame(kFrame);
  const rs::Image paused = Capture("pause");
  // The money counter, top right, is dimmed under the backdrop.
  const rs::Rgba8 counter = At(before, *hud.currency.Get());
  const rs::Rgba8 dimmed = At(paused, *hud.currency.Get());
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, counter.r + counter.g + counter.b);
  // "PAUSED" in white over the middle of the card.
  int white = 0;
  for (int x = 120; x < 420; ++x) {
    const rs::Rgba8 p = paused.At(x, paused.Height() / 2 - 50);
    if (p.r > 230 && p.g > 230 && p.b > 230) ++white;
  }
  EXPECT_GT(white, 20);
}

TEST_F(HudScreenshot, ATestAdvertIsOpaqueOverTheWholeGame) {
  Corvale::AdManager& ads = Corvale::AdManager::Instance();
  Corvale::InterstitialOverlay::Create(*world, false);
  ads.SetTestAdsEnabled(true);
  ads.ShowInterstitialAd("1003", [] {});
  world->Frame(kFrame);
  const rs::Image advert = Capture("advert");
  ads.SetInterstitialView(nullptr);
  ads.SetTestAdsEnabled(false);
  // Where the money counter's gold coin sits, only the advert's dark backdrop shows.
  const rs::Rgba8 corner = At(advert, *hud.currencyTarget.Get());
  EXPECT_LT(corner.r + corner.g + corner.b, 3 * 40) << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
  // The card's blue face in the middle.
  const rs::Rgba8 face = advert.At(advert.Width() / 2 - 200, advert.Height() / 2 + 60);
  EXPECT_GT(face.b, face.r + 60) << int(face.r) << "," << int(face.g) << "," << int(face.b);
}

}  // namespace
}  // namespace game
