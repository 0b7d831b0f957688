/*
 * Loads a hand-built level scene and checks what its lifetime scope sets up: a container that
 * injects the components before they are created, an immediate save, and the input, frame rate and
 * haptics settings. The fixture first points saves and preferences at a temporary folder, then
 * registers a builder that makes the scene's objects afresh on each load. A listener component
 * subscribes to the signal hub it was injected with, and its shared count shows which scene's
 * handlers a raised signal reaches.
 */
#include "game/composition/level_lifetime_scope.h"
#include "game/content/preferences/haptic_preference.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/world/currency/currency_transfer_animation.h"

#include <gtest/gtest.h>

#include "game/composition/game_templates.h"
#include "game/composition/runtime_systems.h"
#include "game/content/config/level_config.h"
#include "game/content/config/weapon_config.h"
#include "game/content/config/weapon_upgrade_price_config.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "game/upgrade/forced/level_end_force_upgrade_manager.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"
#include "game/world/currency/currency_manager.h"
#include "game/world/movement/player_position_controller.h"
#include "game/world/player/player_camera_controller.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/projectile/projectile_handler.h"
#include "platform/files/temp_folder.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input_system.h"
#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/physics/character_controller.h"
#include "platform/prefs/preference_store.h"

namespace game {
namespace {

// Records who hears StartLevel, to show injection came before creation and scenes do not leak.
class Listener : public rs::Component {
 public:
  // Static, so the count adds up over the listeners of all loaded scenes and outlives them. A test
  // must set it to zero before raising the signal it wants to count.
  static inline int heard = 0;
  bool subscribedAtCreate = false;
  void Inject(rs::di::Resolver& r) override { _signals = r.ResolveRef<GameSignals>(); }

 protected:
  void OnCreate() override {
    // Without an earlier Inject the reference is empty and the flag stays false, so a wrong order
    // shows up as a failed check instead of a null access.
    if (GameSignals* s = _signals.Get()) {
      s->StartLevel.Subscribe(this, &Listener::Heard);
      subscribedAtCreate = true;
    }
  }

 private:
  void Heard() { ++heard; }
  rs::Ref<GameSignals> _signals;
};

// Members are destroyed in reverse order, so the world goes first, then the data and configs its
// scope points to, and the folder last. Keep the world declared after everything the scene
// borrows.
struct Scope : ::testing::Test {
  rs::testing::TempFolder folder;
  GameData gameData;
  LevelConfig levelConfig;
  WeaponConfig weaponConfig;
  WeaponUpgradePriceConfig prices;
  rs::World world;

  void SetUp() override {
    // Both redirections must come before a scene loads, because loading already writes the save
    // and reads and writes the haptics preference.
    rs::DataFolder::Set(folder.Path());
    rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
    AddRuntimeSystems(world);
    RegisterGameTemplates(world.Templates());
    world.Scenes().Add("Level_01", [this](rs::World& w) { BuildLevel(w); });
  }

  void BuildLevel(rs::World& w) {
    auto& scope = w.CreateObject("LevelLifetimeScope").AddComponent<LevelLifetimeScope>();
    // These pointers are filled in after AddComponent has returned, so the scope can rely on them
    // only once the builder is done. A container built inside AddComponent would not see them.
    scope.gameData = &gameData;
    scope.levelConfig = &levelConfig;
    scope.weaponConfig = &weaponConfig;
    scope.weaponUpgradePriceConfig = &prices;
    rs::SceneObject& player = w.CreateObject("Player");
    player.AddComponent<rs::physics::CharacterController>();
    player.AddComponent<PlayerPositionController>();
    player.AddComponent<PlayerHealthController>();
    auto& gun = player.AddComponent<PlayerGunController>();
    gun.pfGuns.assign(std::begin(kGunTemplates), std::end(kGunTemplates));
    gun.weaponRotationRoot = rs::TransformRef(&w.CreateObject("Holder", &player.GetTransform()).GetTransform());
    w.CreateObject("Camera").AddComponent<PlayerCameraController>();
    w.CreateObject("Managers").AddComponent<CurrencyManager>();
    w.CreateObject("WeaponCamera").AddComponent<WeaponRenderCameraManager>();
    w.CreateObject("Projectiles").AddComponent<ProjectileHandler>();
    w.CreateObject("Upgrades").AddComponent<UpgradeManager>();
    w.CreateObject("ForceUpgrade").AddComponent<LevelEndForceUpgradeManager>();
    w.CreateObject("LevelRoot").AddComponent<LevelRoot>();
    w.CreateObject("ModeSwitch").AddComponent<ModeSwitchButton>();
    rs::SceneObject& screen = w.CreateObject("UpgradeScreen");
    screen.AddComponent<WeaponUpgradePanel>();
    screen.SetActive(false);
    w.CreateObject("CoinFlights").AddComponent<CurrencyTransferAnimation>();
    w.CreateObject("Listener").AddComponent<Listener>();
  }

  // Looks up the hub of the scene loaded now, or gives null when there is no scope or no container
  // yet. Call it again after a reload, since each load makes its own hub.
  GameSignals* Signals() {
    auto* scope = world.FindComponent<LevelLifetimeScope>();
    return scope && scope->container() ? scope->container()->Resolve<GameSignals>() : nullptr;
  }
};

TEST_F(Scope, BuildsTheContainerBeforeTheSceneIsCreatedAndWritesASaveAtOnce) {
  // Set before the load so that it counts as an authored value, which the first save must carry to
  // disk.
  gameData.currency = 17;
  rs::log::Capture capture;
  world.LoadScene("Level_01");
  EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
  EXPECT_TRUE(world.FindComponent<Listener>()->subscribedAtCreate);
  EXPECT_TRUE(std::filesystem::exists(gameData.fullSavePath()));  // the authored values, saved

  GameData reread;
  // With the same path, the second object reads the file just written, so 17 is checked on disk
  // and not in the memory of the first.
  reread.savePath = gameData.savePath;
  reread.Load();
  EXPECT_EQ(reread.currency, 17);
  // No frame has run in this test: single touch and the 60 fps target are in place as soon as
  // LoadScene returns.
  EXPECT_FALSE(world.FindSystem<rs::input::InputSystem>()->MultiTouch());
  EXPECT_EQ(world.GetClock().TargetFrameRate(), 60);
}

TEST_F(Scope, ReloadingTheSceneMakesANewHubAndTheOldHandlersAreNeverCalled) {
  rs::log::ExpectFaults expected;  // the fixture's weapon config is empty: the gun finds no parts
  world.LoadScene("Level_01");
  world.Frame(1.0f / 60);
  GameSignals* first = Signals();
  world.LoadScene("Level_01");
  world.Frame(1.0f / 60);
  GameSignals* second = Signals();
  ASSERT_NE(second, nullptr);
  Listener::heard = 0;
  // Raised on the new hub after two loads. The new scene's listener brings the count to 1; if the
  // old one were still reached as well, it would be 2.
  second->StartLevel.Raise();
  EXPECT_EQ(Listener::heard, 1);  // only the new scene's listener
  (void)first;
}

TEST_F(Scope, TheHapticsSwitchFollowsThePreferenceAndDefaultsOn) {
  rs::log::ExpectFaults expected;  // the fixture's weapon config is empty: the gun finds no parts
  struct Case {
    // An empty value stands for a player who has never stored the preference, which is different
    // from a stored 0.
    std::optional<int> stored;
    bool on;
  };
  for (const Case& c : {Case{std::nullopt, true}, Case{0, false}, Case{1, true}}) {
    rs::PreferenceStore& prefs = rs::PreferenceStore::Shared();
    // The shared store keeps its values between cases, so the key is removed first and only the
    // case's own value, if it has one, is present at the load.
    prefs.DeleteKey(kHapticsKey);
    if (c.stored) prefs.SetInt(kHapticsKey, *c.stored);
    world.LoadScene("Level_01");
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.FindSystem<rs::Haptics>()->HapticsEnabled(), c.on);
    // The -1 would reveal a key that is still missing. With nothing stored the load must write the
    // default 1 back, while a stored 0 or 1 stays as it was.
    EXPECT_EQ(prefs.GetInt(kHapticsKey, -1), c.stored.value_or(1));
  }
}

}  // namespace
}  // namespace game
