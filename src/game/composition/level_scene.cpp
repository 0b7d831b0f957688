/*
 * Turns a level description into the objects of one playable scene. The overload taking a name
 * reads the file and passes the result to the overload taking a description, which checks
 * templates and stages before it creates anything; failure in either ends in the error scene
 * instead. Inside one world batch come the composition scope, the environment, the player, the
 * stages, the props, the HUD and last the managers. That order carries data forward: props receive
 * the finished stage list, the tutorials need the HUD, the upgrade screen and the player's taps,
 * and the currency manager needs a target from the HUD.
 */
#include "game/composition/level_scene.h"

#include <glm/gtc/quaternion.hpp>

#include <set>

#include "game/composition/analytics/analytic_logger.h"
#include "game/composition/analytics/tweakpanel_options.h"
#include "game/composition/environment_dressing.h"
#include "game/composition/game_templates.h"
#include "game/composition/level_environment.h"
#include "game/composition/level_lifetime_scope.h"
#include "game/composition/music_cues.h"
#include "game/composition/sound_cues.h"
#include "game/content/keys/render_layers.h"
#include "game/content/progress/game_documents.h"
#include "game/content/reading/content_path.h"
#include "game/flow/levels/level_file.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/levels/prop_placement.h"
#include "game/flow/stages/basic_stage_root.h"
#include "game/flow/stages/enemy_mover.h"
#include "game/flow/stages/evolve_stage.h"
#include "game/hud/health_bar/health_bar_panel.h"
#include "game/hud/panels/error_screen.h"
#include "game/hud/screen/hud.h"
#include "game/hud/screen/hud_templates.h"
#include "game/hud/screen/hud_tuning.h"
#include "game/hud/screen/upgrade_screen.h"
#include "game/tutorial/build_tutorials.h"
#include "game/upgrade/forced/level_end_force_upgrade_manager.h"
#include "game/upgrade/purchases/check_for_new_weapon_upgrade.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/evolve_anim.h"
#include "game/upgrade/screen/evolve_rig.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"
#include "game/world/currency/currency_manager.h"
#include "game/world/currency/currency_templates.h"
#include "game/world/movement/move_path.h"
#include "game/world/movement/move_to_point.h"
#include "game/world/movement/player_position_controller.h"
#include "game/world/player/player_camera_controller.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/player/player_tap_hit.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/projectile/projectile_handler.h"
#include "game/world/projectile/projectile_templates.h"
#include "game/world/target/base_entity.h"
#include "game/world/target/target_templates.h"
#include "platform/log/log.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/camera_shake_source.h"

namespace game {
namespace {

// The player's eye above the root, how much a hit takes, and where the gun is held: right of
// and below the eye, a little ahead, so it reads in the lower right of the portrait screen.
constexpr float kEyeHeight = 1.6f;
constexpr int kPlayerHealth = 5;
// The holder hangs from the player's root and not from the eye, so the eye height is part of the
// offset: y comes to 1.6 - 0.26 = 1.34 above the root. A change to kEyeHeight moves the gun along
// with the camera.
constexpr glm::vec3 kGunHolder{0.14f, kEyeHeight - 0.26f, -0.62f};

// Level files give yaw in degrees while glm wants radians. The turn is about +Y, so a positive yaw
// of 90 swings an object facing -Z round to face -X.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// Replaces the whole rotation with a pure yaw, so a tilt that a spawned template had on its root
// does not survive placement.
void Place(rs::SceneObject& object, const glm::vec3& position, float yaw) {
  object.GetTransform().SetPositionAndRotation(position, Yaw(yaw));
}

// Pointers into objects the world holds, gathered so that later steps of the build can attach to
// the player. The struct owns none of them.
struct PlayerRig {
  rs::SceneObject* root = nullptr;
  rs::Transform* eye = nullptr;
  PlayerTapHit* taps = nullptr;
};

// Movement, health, aim and gun control sit together on the root. The world camera is a child of
// the root, the weapon camera a child of the world camera, and the gun holder a second child of
// the root, so both cameras share one viewpoint while the gun's own rotation stays separate from
// the eye's.
PlayerRig BuildPlayer(rs::World& world, const SpawnDescription& spawn) {
  PlayerRig rig;
  rs::SceneObject& root = world.CreateObject("Player");
  Place(root, spawn.position, spawn.yaw);
  root.AddComponent<rs::physics::CharacterController>();
  root.AddComponent<PlayerPositionController>();
  root.AddComponent<PlayerHealthController>().maxHealth = kPlayerHealth;
  auto& aim = root.AddComponent<PlayerCameraController>();
  aim.playerRoot = rs::TransformRef(&root.GetTransform());

  rs::SceneObject& eye = world.CreateObject("MainCamera", &root.GetTransform());
  eye.GetTransform().SetLocalPosition({0, kEyeHeight, 0});
  // Levels are framed for a 9:16 phone: taller phones see more above and below, the same
  // width, so the gun and the enemies at the sides stay in view.
  constexpr float kFramedAspect = 9.0f / 16.0f;
  auto& camera = eye.AddComponent<rs::Camera>();
  camera.cullingMask = kWorldCullingMask;
  camera.narrowestAspect = kFramedAspect;
  eye.AddComponent<rs::CameraShakeSource>();
  // The gun is drawn by a camera of its own over the world, so the upgrade screen can take it
  // into a texture.
  rs::SceneObject& gunEye = world.CreateObject("WeaponCamera", &eye.GetTransform());
  auto& gunCamera = gunEye.AddComponent<rs::Camera>();
  // The mask has the single bit of the weapon layer, the layer the gun holder is put on below. The
  // two must name the same layer, or this camera would draw nothing of the gun.
  gunCamera.cullingMask = 1u << kWeaponLayer;
  // Clearing only depth keeps the picture the world camera has already drawn, and lets the gun
  // show in front of walls that are nearer to the eye than it is.
  gunCamera.clearFlags = rs::CameraClearFlags::Depth;
  // The holder is 0.62 ahead of the eye, so a near plane at 0.05 leaves about 0.57 for the parts
  // of a gun that reach back towards the camera before they are cut off.
  gunCamera.nearClipPlane = 0.05f;
  gunCamera.depth = 1.0f;
  // The same framing as the world camera; with a different one the gun would change size against
  // the scene on tall phones.
  gunCamera.narrowestAspect = kFramedAspect;
  gunEye.AddComponent<WeaponRenderCameraManager>().camera = &gunCamera;

  rs::SceneObject& holder = world.CreateObject("WeaponRotationRoot", &root.GetTransform());
  holder.SetLayer(kWeaponLayer);
  holder.GetTransform().SetLocalPosition(kGunHolder);
  auto& gun = root.AddComponent<PlayerGunController>();
  gun.weaponRotationRoot = rs::TransformRef(&holder.GetTransform());
  gun.pfGuns.assign(std::begin(kGunTemplates), std::end(kGunTemplates));
  // Taps live on an object of their own: a lesson switches them off by deactivating it, which
  // must not stop the player's movement, gun or health with them.
  rig.taps = &world.CreateObject("PlayerTapHit", &root.GetTransform()).AddComponent<PlayerTapHit>();
  rig.root = &root;
  rig.eye = &eye.GetTransform();
  return rig;
}

// Makes one step of a stage's opening movement as a child of the stage. The index only serves to
// name unnamed steps: the third one, at index 2, becomes "MovePath_2" or "MoveToPoint_2". The
// caller finds the movement component through its base class, so each branch must add one to the
// object it returns.
rs::SceneObject& BuildMove(rs::World& world, const MovementDescription& move, size_t index, rs::Transform* stage) {
  if (const auto* path = std::get_if<MovePathDescription>(&move)) {
    rs::SceneObject& object =
        world.CreateObject(path->name.empty() ? "MovePath_" + std::to_string(index) : path->name, stage);
    auto& step = object.AddComponent<MovePath>();
    step.movementArgs = path->movementArgs;
    step.spline = rs::SplinePath(path->points);
    // The look target is optional. When the level gives a yaw, it is placed at the path's last
    // point, so such a path must have at least one point.
    if (path->lookAtYaw) {
      rs::SceneObject& look = world.CreateObject("LookAt", &object.GetTransform());
      Place(look, path->points.back(), *path->lookAtYaw);
      step.lookAt = rs::TransformRef(&look.GetTransform());
    }
    return object;
  }
  // Whatever is not a path has to be a point move: std::get throws on any other alternative, so a
  // new kind of movement needs a branch of its own above this line.
  const auto& point = std::get<MoveToPointDescription>(move);
  rs::SceneObject& object =
      world.CreateObject(point.name.empty() ? "MoveToPoint_" + std::to_string(index) : point.name, stage);
  auto& step = object.AddComponent<MoveToPoint>();
  step.movementArgs = point.movementArgs;
  step.useSelfAsDestination = point.useSelfAsDestination;
  // Either the step's own object stands at the destination, or it stays where it was created and a
  // child marks the place. targetPoint is set only in the second case.
  if (point.useSelfAsDestination) {
    Place(object, point.point, point.yaw);
  } else {
    rs::SceneObject& target = world.CreateObject("Target", &object.GetTransform());
    Place(target, point.point, point.yaw);
    step.targetPoint = rs::TransformRef(&target.GetTransform());
  }
  return object;
}

// Spawns a placed template; null (the spawn has logged why) when it cannot be made.
rs::SceneObject* SpawnPlacement(rs::World& world, const PlacementDescription& placement, rs::Transform* parent) {
  rs::SceneObject* object = world.Spawn(placement.templateName, parent);
  if (object) Place(*object, placement.position, placement.yaw);
  return object;
}

// Returns the stage component for the level root's list. The stage object is the parent of its
// moves, its enemies and its money boxes. A placement that fails to spawn is skipped, so one bad
// entry does not cost the level the rest of the stage.
BaseStage* BuildStage(rs::World& world, const StageDescription& description, size_t index, rs::Transform* levelRoot) {
  const std::string name = description.name.empty() ? "Stage_" + std::to_string(index) : description.name;
  rs::SceneObject& object = world.CreateObject(name, levelRoot);
  // An evolve stage is complete with its component alone; moves, enemies and boxes listed for it
  // in the description are not built.
  if (description.kind == StageKind::Evolve) return &object.AddComponent<EvolveStage>();
  auto& stage = object.AddComponent<BasicStageRoot>();
  for (size_t m = 0; m < description.moves.size(); ++m) {
    rs::SceneObject& move = BuildMove(world, description.moves[m], m, &object.GetTransform());
    // Looked up by the base class because a step may be a MovePath or a MoveToPoint. The sequence
    // keeps the order of the description.
    stage.startingMovementSequence.emplace_back(move.GetComponent<BasePlayerMovementController>());
  }
  rs::SceneObject& group = world.CreateObject("Enemies", &object.GetTransform());
  auto& mover = group.AddComponent<EnemyMover>();
  for (const PlacementDescription& placement : description.enemies) {
    rs::SceneObject* spawned = SpawnPlacement(world, placement, &group.GetTransform());
    if (!spawned) continue;
    ApplyPlacementValues(*spawned, placement.values);
    // The target component may sit on a child or on an inactive object, so the search covers both.
    // An object without one stays in the scene but is not handed to the mover.
    if (BaseEntity* entity = spawned->GetComponentInChildren<BaseEntity>(/*includeInactive=*/true)) {
      mover.entitiesToMove.emplace_back(entity);
    } else {
      rs::log::Error("Level template \"{}\" is not a target; left out of stage \"{}\"", placement.templateName, name);
    }
  }
  stage.enemyMover = &mover;
  // Beside the group, not in it: the stage never waits for a box.
  if (!description.moneyBoxes.empty()) {
    rs::SceneObject& boxes = world.CreateObject("MoneyBoxes", &object.GetTransform());
    for (const PlacementDescription& placement : description.moneyBoxes) {
      rs::SceneObject* spawned = SpawnPlacement(world, placement, &boxes.GetTransform());
      if (!spawned) continue;
      ApplyPlacementValues(*spawned, placement.values);
      if (BaseEntity* entity = spawned->GetComponentInChildren<BaseEntity>(/*includeInactive=*/true))
        stage.moneyBoxes.emplace_back(entity);
    }
  }
  return &stage;
}

}  // namespace

// Collects names in a set, so the result is sorted and free of repeats: three enemies and a prop
// that share one missing template give a single entry. Enemies and money boxes are checked for
// each stage whatever its kind, including those an evolve stage would not build.
std::vector<std::string> UnknownTemplates(const rs::World& world, const LevelDescription& level) {
  std::set<std::string> unknown;
  auto check = [&](const PlacementDescription& p) {
    // Templates() cannot be called on a const world, hence the cast; only the lookup Has is made
    // through it.
    if (!const_cast<rs::World&>(world).Templates().Has(p.templateName)) unknown.insert(p.templateName);
  };
  for (const StageDescription& stage : level.stages) {
    for (const PlacementDescription& p : stage.enemies) check(p);
    for (const PlacementDescription& p : stage.moneyBoxes) check(p);
  }
  for (const PlacementDescription& p : level.props) check(p);
  return {unknown.begin(), unknown.end()};
}

void BuildLevelScene(rs::World& world, const std::string& levelName, GameDocuments& assets) {
  std::vector<std::string> problems;
  std::optional<LevelDescription> level = LoadLevelFile(LevelFilePath(ContentPath(""), levelName), &problems);
  if (!level) {
    // Keeps the error screen from coming up without a reason when the loader fails but reports
    // nothing.
    if (problems.empty()) problems.push_back("the level file could not be read");
    BuildLevelErrorScene(world, levelName, problems, assets);
    return;
  }
  BuildLevelScene(world, *level, assets);
}

// All checks come before the batch is opened, so a rejected level leaves no half-built objects
// behind and no batch open. Unknown templates and an empty stage list are gathered together, and
// the player sees every problem at once.
void BuildLevelScene(rs::World& world, const LevelDescription& level, GameDocuments& assets) {
  std::vector<std::string> problems;
  for (const std::string& name : UnknownTemplates(world, level))
    problems.push_back("unknown template \"" + name + "\"");
  if (level.stages.empty()) problems.push_back("the level has no stages");
  if (!problems.empty()) {
    for (const std::string& p : problems) rs::log::Error("Level \"{}\": {}", level.name, p);
    BuildLevelErrorScene(world, level.name, problems, assets);
    return;
  }

  world.BeginBatch();
  auto& scope = world.CreateObject("LevelLifetimeScope").AddComponent<LevelLifetimeScope>();
  // The scope is given addresses inside the documents, not copies, so progress changed during the
  // level is changed in the shared documents, which have to outlive the scene.
  scope.weaponConfig = &assets.weaponConfig;
  scope.weaponUpgradePriceConfig = &assets.weaponUpgradePriceConfig;
  scope.levelConfig = &assets.levelConfig;
  scope.gameData = &assets.gameData;

  rs::SceneObject& environment = world.CreateObject("Environment");
  // Loaded once and passed to all three builders, so the ground, the route marks and the dressing
  // agree on one theme.
  const EnvironmentLook look = LoadEnvironmentLook(level.environment.theme);
  BuildLevelEnvironment(world, level.environment, &environment.GetTransform(), look);
  BuildRouteMarks(world, level, &environment.GetTransform(), look);
  BuildEnvironmentDressing(world, level, &environment.GetTransform(), look);
  const PlayerRig player = BuildPlayer(world, level.spawn);

  // Marks the same position and yaw the player's root was just given, and the level root keeps a
  // reference to it. A change to how one is placed has to be made to the other.
  rs::SceneObject& spawn = world.CreateObject("SpawnPoint");
  Place(spawn, level.spawn.position, level.spawn.yaw);
  rs::SceneObject& levelObject = world.CreateObject(level.name.empty() ? "Level" : level.name);
  auto& root = levelObject.AddComponent<LevelRoot>();
  root.spawnPosition = rs::TransformRef(&spawn.GetTransform());
  // Stages enter the list in file order, evolve stages included, so a position in root.stages
  // equals the position in the description.
  for (size_t s = 0; s < level.stages.size(); ++s)
    root.stages.emplace_back(BuildStage(world, level.stages[s], s, &levelObject.GetTransform()));

  // Props come after the loop above because their placement values are applied against the
  // finished stage list. They have a parent of their own, outside the level object.
  rs::SceneObject& props = world.CreateObject("Props");
  for (const PlacementDescription& placement : level.props) {
    if (rs::SceneObject* prop = SpawnPlacement(world, placement, &props.GetTransform()))
      ApplyPropPlacement(*prop, placement.values, root.stages);
  }

  // Before the level manager: the success panel names the level just won before the manager
  // moves on to the next.
  const HudTuning hudTuning = LoadHudTuning();
  const HudPieces hud = BuildHud(world, nullptr, hudTuning);
  const UpgradeScreenPieces upgradeScreen = BuildUpgradeScreen(world, hud);
  if (WeaponUpgradePanel* panel = upgradeScreen.panel.Get())
    panel->spendPace = {hudTuning.spendStartRate, hudTuning.spendRateGrowth, hudTuning.spendTopRate,
                        hudTuning.spendFullHoldSeconds};
  // The evolve rig needs both the player's eye and the HUD canvas. Without a canvas it is not
  // built, and the panel's evolveAnim is left unset.
  if (rs::ui::Canvas* canvas = hud.canvas.Get()) {
    EvolveAnim& evolve = BuildEvolveRig(world, *player.eye, canvas->GetTransform(), hudTuning.evolveCaption);
    if (WeaponUpgradePanel* panel = upgradeScreen.panel.Get()) panel->evolveAnim = &evolve;
  }
  BuildTutorials(world, level, hud, upgradeScreen, player.taps);
  world.CreateObject("HealthBars").AddComponent<HealthBarPanel>().pfHealthBar = kHealthBarTemplate;

  rs::SceneObject& managers = world.CreateObject("Managers");
  auto& currency = managers.AddComponent<CurrencyManager>();
  currency.pfMoney = std::string(kCoinTemplate);
  // Taken from the HUD pieces, which is one more reason the HUD has to be built before the
  // managers.
  currency.targetRoot = hud.currencyTarget;
  currency.tuning = CoinFlightTuning::Load(ContentPath(CoinFlightTuning::kFile));
  managers.AddComponent<ProjectileHandler>().pfProjectiles = ProjectileTemplateNames();
  managers.AddComponent<UpgradeManager>();
  managers.AddComponent<LevelEndForceUpgradeManager>();
  managers.AddComponent<CheckForNewWeaponUpgrade>();
  managers.AddComponent<LevelManager>();
  managers.AddComponent<AnalyticLogger>();
  managers.AddComponent<SoundCues>();
  managers.AddComponent<MusicCues>();
  managers.AddComponent<TweakpanelOptions>();
  world.EndBatch();
}

void BuildLevelErrorScene(rs::World& world, const std::string& levelName, const std::vector<std::string>& problems,
                          GameDocuments& assets) {
  world.BeginBatch();
  // The world and the assets outlive every scene. The skip is saved, or the next start would
  // load the same level again.
  rs::World* target = &world;
  GameData* data = &assets.gameData;
  // The lambda runs when the button is pressed, long after this function has returned, so it
  // copies the two pointers and refers to no local. Save has to follow AdvanceLevel, or the old
  // level would be written back, and loading the boot scene comes last.
  BuildErrorScreen(world, levelName, problems, [target, data] {
    data->AdvanceLevel();
    data->Save();
    target->LoadScene(0);
  });
  world.EndBatch();
}

}  // namespace game
