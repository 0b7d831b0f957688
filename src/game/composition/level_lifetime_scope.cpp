/*
 * Wires a level's objects together and sets the level running. OnCreate builds the container from
 * Configure's registrations, injects the scene and then loads the saved progress; Start applies
 * the haptics and sound switches and starts the entry points. The container lives from OnCreate to
 * OnDestroy, and Start depends on it being there.
 */
#include "game/composition/level_lifetime_scope.h"
#include "game/hud/feedback/feedback_options.h"

#include "game/composition/analytics/sr_options_container.h"
#include "game/composition/game_entry.h"
#include "game/composition/runtime_systems.h"
#include "game/content/config/level_config.h"
#include "game/content/config/weapon_config.h"
#include "game/content/config/weapon_upgrade_price_config.h"
#include "game/content/preferences/haptic_preference.h"
#include "game/content/preferences/sound_preference.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "game/upgrade/forced/level_end_force_upgrade_manager.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"
#include "game/world/currency/currency_manager.h"
#include "game/world/currency/currency_transfer_animation.h"
#include "game/world/movement/player_position_controller.h"
#include "game/world/player/player_camera_controller.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/projectile/projectile_handler.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"

namespace game {

// Signals and option objects are registered as scoped types, scene components are looked up in the
// hierarchy, and the config and progress assets are handed over as existing instances.
void LevelLifetimeScope::Configure(rs::di::ContainerBuilder& builder) {
  builder.RegisterScoped<GameSignals>();
  builder.RegisterScoped<SrOptionsContainer>();
  builder.RegisterScoped<FeedbackOptions>();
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
  // A second registration of the same component, this time under its interface, so tap code can
  // ask for IPlayerTapHitReceiver without knowing the gun controller.
  builder.RegisterComponentInHierarchy<PlayerGunController>().As<IPlayerTapHitReceiver>();
  builder.RegisterComponentInHierarchy<ProjectileHandler>().As<IProjectileHandler>();
  builder.RegisterComponentInHierarchy<CurrencyTransferAnimation>().As<ICurrencyTransferAnimation>();
  builder.RegisterInstance(weaponConfig.Get());
  builder.RegisterInstance(levelConfig.Get());
  builder.RegisterInstance(weaponUpgradePriceConfig.Get());
  builder.RegisterInstance(gameData.Get());
}

void LevelLifetimeScope::OnCreate() {
  RequireRuntimeSystems(GetWorld());
  // Limited to this object's scene by its id.
  rs::di::ContainerBuilder builder(GetWorld(), Object().SceneId());
  Configure(builder);
  _container = builder.Build();
  // Injection comes before the load below, so an Inject method should not read progress from
  // gameData; that belongs in later steps such as Start.
  _container->InjectScene();

  if (GameData* data = gameData.Get()) {
    data->Load();
    data->Save();  // so a save file exists from the first level on
  }
  GetWorld().System<rs::input::InputSystem>().SetMultiTouch(false);
  GetWorld().GetClock().SetTargetFrameRate(60);
}

void LevelLifetimeScope::Start() {
  // Both switches are applied after OnCreate has loaded the progress and before the entry points
  // run, so they are set by the time GameEntry raises StartGame.
  kHapticsSwitch.Apply(GetWorld());
  kSoundSwitch.Apply(GetWorld());
  _container->StartEntryPoints();
}

// Start must not run after this, since it uses the container unchecked.
void LevelLifetimeScope::OnDestroy() { _container.reset(); }

}  // namespace game
