/*
 * Each frame reads the pointer, drops frames without pointer activity or with the pointer over the
 * UI, and passes the rest on in two forms: a world point for the tap receiver and the raw screen
 * position for the signals. A press sets the flag that later holds and releases need before the
 * receiver hears of them. Inject must have run for anything to be delivered, since missing
 * receivers and signals are silently skipped.
 */
#include "game/world/player/player_tap_hit.h"

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/world/player/i_player_tap_hit_receiver.h"
#include "game/world/player/player_gun_controller.h"
#include "platform/core/world.h"
#include "platform/debug/debug_panel.h"
#include "platform/di/container.h"
#include "platform/input/input_system.h"
#include "platform/log/check.h"
#include "platform/physics/physics_system.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/ui/ui_system.h"

namespace game {

void PlayerTapHit::Inject(rs::di::Resolver& resolver) {
  _gameData = resolver.ResolveRef<GameData>();
  _playerGunController = resolver.ResolveRef<PlayerGunController>();
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _playerTapHitReceiver = resolver.ResolveRef<IPlayerTapHitReceiver>();
}

void PlayerTapHit::Start() {
  _mainCamera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera();
  RS_CHECK(_mainCamera, "{}: PlayerTapHit found no active camera; taps aim at the world origin", Object().Name());
}

void PlayerTapHit::Update() {
  rs::World& world = GetWorld();
  const auto& input = world.System<rs::input::InputSystem>();
  // The switch wipes every bought part: a debug tool, not for players.
  if (input.KeyDown(rs::input::Key::Space) && world.System<rs::debug::DebugPanel>().IsEnabled()) FooSwitchWeapon();

  // The tap's own contract: a world without UI names the missing event system and takes no
  // tap, although a level's world always has one.
  auto* ui = world.FindSystem<rs::ui::UiSystem>();
  RS_CHECK_OR_RETURN(ui, "EventSystem.current == null EventSystem.current == null EventSystem.current == null");
  // An untouched pointer does nothing, so the frame needs no hit test of the UI.
  if (!input.PointerDown() && !input.PointerHeld() && !input.PointerUp()) return;
  const glm::vec2 pointer = input.PointerPosition();
  if (ui->IsPointerOverUi(pointer)) return;

  const glm::vec3 screen(pointer, 0.0f);
  IPlayerTapHitReceiver* receiver = _playerTapHitReceiver.Get();
  GameSignals* signals = _gameSignals.Get();
  // Checked before the press, while _hasDown still holds last frame's state, so the frame of a
  // press sends down but no hold. A press and release within one frame still reach the receiver as
  // down, then up.
  if (_hasDown && input.PointerHeld()) {
    if (receiver) receiver->OnTapHold(AimPoint(pointer));
    if (signals) signals->OnFireRequestHolding.Raise(screen);
  }
  if (input.PointerDown()) {
    if (receiver) receiver->OnTapDown(AimPoint(pointer));
    _hasDown = true;
    if (signals) signals->OnFireRequestDown.Raise(screen);
  }
  // The receiver gets a release only after a press it was told of, for example not when the press
  // began on the UI. The signal is raised either way.
  if (input.PointerUp()) {
    if (_hasDown && receiver) receiver->OnTapUp(AimPoint(pointer));
    _hasDown = false;
    if (signals) signals->OnFireRequestUp.Raise(screen);
  }
}

glm::vec3 PlayerTapHit::AimPoint(glm::vec2 screen) const {
  const rs::Camera* camera = _mainCamera.Get();
  if (!camera) return glm::vec3(0.0f);
  const rs::Ray ray = camera->ScreenPointToRay(screen);
  rs::physics::RaycastHit hit;
  // The nearer of the two outcomes wins: a surface within reach gives its hit point, an empty view
  // gives the far end of the ray, so a shot at the sky still has a target.
  if (GetWorld().System<rs::physics::PhysicsSystem>().Raycast(ray.origin, ray.direction, kAimDistance, hit))
    return hit.point;
  return ray.GetPoint(kAimDistance);
}

void PlayerTapHit::FooSwitchWeapon() {
  GameData* data = _gameData.Get();
  if (!data) return;
  // Wraps to the first weapon after the last. The saved data is changed in full before the
  // controller is told, because the controller rebuilds the weapon from that data.
  data->currentWeapon = (data->currentWeapon + 1) % GameData::kWeaponCount;
  data->ResetCurrentWeaponLevel();
  for (PurchaseProgress& progress : data->purchaseProgresses) progress.currentMoney = 0;
  if (PlayerGunController* controller = _playerGunController.Get()) controller->SwitchGunUsingData();
}

}  // namespace game
