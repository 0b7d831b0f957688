/*
 * Polls the world for each moment and folds the answers into one bit set, worked out afresh on
 * every call with no state kept between calls. A missing component counts as its moment not going
 * on. Several bits can be set at once, so a caller that wants beginnings must compare with its own
 * previous set.
 */
#include "game/bot/chaos_moments.h"

#include "game/bot/bot_evolve.h"
#include "game/bot/bot_upgrades.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/stages/base_stage.h"
#include "game/hud/panels/fail_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/tutorial/show_evolve_tutorial.h"
#include "game/tutorial/show_upgrade_tutorial.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"

namespace game {

namespace {

bool LessonRunning(const rs::World& world) {
  const auto* upgrade = world.FindComponent<ShowUpgradeTutorial>();
  const auto* evolve = world.FindComponent<ShowEvolveTutorial>();
  return (upgrade && upgrade->isRunning()) || (evolve && evolve->isRunning());
}

bool Reloading(const rs::World& world) {
  const auto* gun = world.FindComponent<PlayerGunController>();
  const WeaponRoot* weapon = gun ? gun->currentWeapon.Get() : nullptr;
  return weapon && weapon->isReloading();
}

// True while the level's last stage has succeeded and the level is not yet reported won.
bool LevelEnding(const rs::World& world) {
  const auto* root = world.FindComponent<LevelRoot>();
  // Rejects an empty level before the subtraction; with three stages only index 2 gets past this
  // line.
  if (!root || root->stageCount() == 0 || root->currentStage() != root->stageCount() - 1) return false;
  const BaseStage* last = root->GetStage(root->currentStage());
  // Turns false as soon as the success panel exists; from then on kChaosResult marks the moment
  // instead.
  return last && last->hasStageSucceed && !world.FindComponent<SuccessPanel>();
}

}  // namespace

uint32_t CurrentChaosMoments(const rs::World& world) {
  uint32_t moments = 0;
  if (LessonRunning(world)) moments |= kChaosLesson;
  if (EvolveAnimationPlaying(world)) moments |= kChaosEvolve;
  if (Reloading(world)) moments |= kChaosReload;
  if (LevelEnding(world)) moments |= kChaosLevelEnd;
  if (UpgradeScreenOpen(world)) moments |= kChaosScreenOpen;
  if (world.FindComponent<SuccessPanel>() || world.FindComponent<FailPanel>()) moments |= kChaosResult;
  return moments;
}

}  // namespace game
