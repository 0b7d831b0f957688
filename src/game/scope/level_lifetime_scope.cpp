/*
 * Wires up one level and runs its start and end. OnCreate builds the container, injects the scene
 * and loads the saved data. Start then applies the player's preferences and starts the entry
 * points, and OnDestroy releases the container. Start uses the container without a test, so
 * OnCreate must have completed first.
 */
#include "game/scope/level_lifetime_scope.h"

#include "game/analytics/sr_options_container.h"
#include "game/audio/sound_preference.h"
#include "game/config/level_config.h"
#include "game/config/weapon_config.h"
#include "game/config/weapon_upgrade_price_config.h"
#include "game/data/game_data.h"
#include "game/level/level_end_force_upgrade_manager.h"
#include "game/level/level_root.h"
#include "game/manager/currency_manager.h"
#include "game/manager/currency_transfer_animation.h"
#include "game/manager/upgrade_manager.h"
#include "game/manager/weapon_render_camera_manager.h"
#include "game/movement/player_position_controller.h"
#include "game/projectile/projectile_handler.h"
#include "game/player/player_camera_controller.h"
#include "game/player/player_gun_controller.h"
#include "game/player/player_health_controller.h"
#include "game/scope/game_entry.h"
#include "game/scope/runtime_systems.h"
#include "game/signals/game_signals.h"
#include "game/ui/upgrade/mode_switch_button.h"
#include "game/ui/upgrade/weapon_upgrade_panel.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input_system.h"
#include "platform/prefs/preference_store.h"

namespace game {

// Only records what the container will offer; nothing is available from it until OnCreate calls
// Build. A new scene component that others need injected has to be added here.
void LevelLifetimeScope::Configure(rs::di::ContainerBuilder& builder) {
  builder.RegisterScoped<GameSignals>();
  builder.RegisterScoped<SrOptionsContainer>();
  builder.RegisterEntryPoint<GameEntry>();
  builder.RegisterComponentInHierarchy<PlayerPositionController>();
  builder.RegisterComponentInHierarchy<PlayerCameraController>();
  builder.RegisterComponentInHierarchy<PlayerHealthController>();
  builder.RegisterComponentInHierarchy<ModeSwitchButton>();
  builder.RegisterComponentInHierarchy<LevelEndForceUpgradeManager>();
  builder.RegisterComponentInHierarchy<WeaponUpgradePanel>();
  builder.RegisterComponentInHierarchy<PlayerGunController>();
  builder.RegisterComponentInHierarchy<LevelRoot>();
  builder.RegisterComponentInHierarchy<CurrencyManager>();
  builder.RegisterComponentInHierarchy<WeaponRenderCameraManager>();
  builder.RegisterComponentInHierarchy<UpgradeManager>();
  // The second registration of this controller: the earlier one is for its own type, this one for
  // the tap receiver interface.
  builder.RegisterComponentInHierarchy<PlayerGunController>().As<IPlayerTapHitReceiver>();
  builder.RegisterComponentInHierarchy<ProjectileHandler>().As<IProjectileHandler>();
  builder.RegisterComponentInHierarchy<CurrencyTransferAnimation>().As<ICurrencyTransferAnimation>();
  // These instances come from references held by the scope itself, not from a search of the scene.
  builder.RegisterInstance(weaponConfig.Get());
  builder.RegisterInstance(levelConfig.Get());
  builder.RegisterInstance(weaponUpgradePriceConfig.Get());
  builder.RegisterInstance(gameData.Get());
}

void LevelLifetimeScope::OnCreate() {
  // Comes first because later steps fetch systems from this world, such as input below and haptics
  // in Start.
  RequireRuntimeSystems(GetWorld());
  rs::di::ContainerBuilder builder(GetWorld(), Object().SceneId());
  Configure(builder);
  _container = builder.Build();
  _container->InjectScene();

  // Load comes before Save, so what gets written is the loaded state and not the values the object
  // started with.
  if (GameData* data = gameData.Get()) {
    data->Load();
    data->Save();  // so a save file exists from the first level on
  }
  GetWorld().System<rs::input::InputSystem>().SetMultiTouch(false);
  GetWorld().GetClock().SetTargetFrameRate(60);
}

void LevelLifetimeScope::Start() {
  // Both preferences are applied before the entry points start, so anything those trigger already
  // follows the player's choice.
  ApplyHapticsPreference();
  ApplySoundPreference(GetWorld());
  _container->StartEntryPoints();
}

// Stores 1 when the key is absent, so haptics are on until the player turns them off. After that
// the fallback 0 in GetInt no longer decides the result, and any stored value other than 0 means
// on.
bool LevelLifetimeScope::HapticsPreference() {
  rs::PreferenceStore& preferences = rs::PreferenceStore::Shared();
  if (!preferences.HasKey(kHapticsKey)) preferences.SetInt(kHapticsKey, 1);
  return preferences.GetInt(kHapticsKey, 0) != 0;
}

// Reads the preference afresh at each call, so calling it again carries a changed setting over to
// the device system.
void LevelLifetimeScope::ApplyHapticsPreference() {
  GetWorld().System<rs::Haptics>().SetHapticsEnabled(HapticsPreference());
}

void LevelLifetimeScope::OnDestroy() { _container.reset(); }

}  // namespace game
