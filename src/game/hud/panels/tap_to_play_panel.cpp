/*
 * Waits for the first press outside a button, raises StartLevel and destroys its own object.
 * Before it accepts presses, a routine started in Start lets one frame pass, takes the active
 * camera and places the crosshair over the first enemy. Update is gated by the flag that routine
 * sets at its end.
 */
#include "game/hud/panels/tap_to_play_panel.h"

#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "game/flow/stages/basic_stage_root.h"
#include "game/flow/stages/enemy_mover.h"
#include "game/world/target/base_entity.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/input/input_system.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace game {

void TapToPlayPanel::Inject(rs::di::Resolver& resolver) {
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _levelRoot = resolver.Resolve<LevelRoot>();
}

void TapToPlayPanel::Start() { StartRoutine(ArmAfterOneFrame()); }

rs::Routine TapToPlayPanel::ArmAfterOneFrame() {
  co_await rs::NextFrame();
  _mainCamera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera();
  AimCrossHairAtFirstEnemy();
  // Set last, so a press cannot start the level before the camera is fetched and the crosshair
  // placed.
  _hasStartComplete = true;
}

// A first stage without enemies (or of another kind) leaves the crosshair where it was authored.
void TapToPlayPanel::AimCrossHairAtFirstEnemy() {
  LevelRoot* levelRoot = _levelRoot.Get();
  rs::Transform* target = crossHair.Get();
  rs::Camera* camera = _mainCamera.Get();
  if (!levelRoot || !target || !camera) return;
  // The cast gives null for a null stage as well as for another kind, so both end at the mover
  // check below.
  auto* stage = dynamic_cast<BasicStageRoot*>(levelRoot->GetStage(0));
  EnemyMover* mover = stage ? stage->enemyMover.Get() : nullptr;
  if (!mover) return;
  const std::vector<BaseEntity*> entities = mover->entities();
  if (entities.empty()) return;
  // Aims two world units above the entity's own position.
  const glm::vec3 above = entities[0]->GetTransform().Position() + glm::vec3(0.0f, 2.0f, 0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(above);
  // Only the screen x and y are kept; the projected depth is replaced by 0.
  target->SetPosition({screen.x, screen.y, 0.0f});
}

// A press on a button (the sound or vibration switch, the mode switch) is that button's alone.
bool TapToPlayPanel::OnAButton(glm::vec2 pointer) const {
  auto* ui = GetWorld().FindSystem<rs::ui::UiSystem>();
  // Without a UI system there are no buttons to hit, so the press counts as a start.
  if (!ui) return false;
  std::vector<rs::ui::RaycastResult> hits;
  ui->RaycastAll(pointer, hits);
  // Parents are searched too, so a hit on a label or icon inside a button counts as the button.
  for (const rs::ui::RaycastResult& hit : hits)
    if (hit.object && hit.object->GetComponentInParent<rs::ui::Button>()) return true;
  return false;
}

void TapToPlayPanel::Update() {
  if (!_hasStartComplete) return;
  const rs::input::InputSystem& input = GetWorld().System<rs::input::InputSystem>();
  if (!input.PointerDown() || OnAButton(input.PointerPosition())) return;
  if (GameSignals* signals = _gameSignals.Get()) signals->StartLevel.Raise();
  // Runs even when no signals were resolved; with the panel gone, later presses don't raise
  // StartLevel from here again.
  GetWorld().Destroy(Object());
}

}  // namespace game
