/*
 * Runs the weapon upgrade screen for as long as its object is enabled. Enabling it changes the
 * game speed, shows the gun's picture, gathers one marker per upgradeable part from the weapon in
 * hand and spawns a slot for each; a routine then keeps the slots over their markers at each
 * frame's end. Disabling it undoes this and destroys the slots. The marker and slot lists are
 * parallel: the same index means the same part in both, and placement, hints and lookup all rely
 * on that.
 */
#include "game/upgrade/screen/weapon_upgrade_panel.h"

#include "game/content/signals/game_signals.h"
#include "game/upgrade/purchases/upgrade_manager.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/slot_area.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"
#include "game/world/currency/i_currency_transfer_animation.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/time/game_speed.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/haptics/haptics.h"
#include "platform/log/check.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/tween/tween_system.h"

namespace game {

void WeaponUpgradePanel::Inject(rs::di::Resolver& resolver) {
  _playerGunController = resolver.ResolveRef<PlayerGunController>();
  _upgradeManager = resolver.ResolveRef<UpgradeManager>();
  // The render camera manager is the one optional dependency, so code that uses it has to accept a
  // null reference.
  if (resolver.IsRegistered<WeaponRenderCameraManager>())
    _weaponRenderCameraManager = resolver.ResolveRef<WeaponRenderCameraManager>();
  _currencyTransferAnimation = resolver.ResolveRef<ICurrencyTransferAnimation>();
  _gameSignals = resolver.ResolveRef<GameSignals>();
}

// Needs Inject to have run, since a null _gameSignals here means that the end of a level would not
// close the panel.
void WeaponUpgradePanel::OnCreate() {
  if (EvolveSlotUI* slot = evolveSlotUI.Get()) {
    if (HoldButton* button = slot->holdButton.Get()) {
      button->OnPressing.Subscribe(this, &WeaponUpgradePanel::OnEvolvePressing);
      button->OnDown.Subscribe(this, &WeaponUpgradePanel::OnEvolveDown);
      button->OnRelease.Subscribe(this, &WeaponUpgradePanel::OnEvolveRelease);
    }
  }
  if (GameSignals* signals = _gameSignals.Get()) {
    signals->OnLevelSucceed.Subscribe(this, &WeaponUpgradePanel::CloseForGood);
    signals->OnLevelFailed.Subscribe(this, &WeaponUpgradePanel::CloseForGood);
  }
}

// The signals object comes from the container and is not owned by the panel, so both subscriptions
// are taken back here with the same handler they were made with.
void WeaponUpgradePanel::OnDestroy() {
  if (GameSignals* signals = _gameSignals.Get()) {
    signals->OnLevelSucceed.Unsubscribe(this, &WeaponUpgradePanel::CloseForGood);
    signals->OnLevelFailed.Unsubscribe(this, &WeaponUpgradePanel::CloseForGood);
  }
}

// This may find no camera yet; PlaceSlots looks again whenever the reference is empty.
void WeaponUpgradePanel::Start() { _camera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera(); }

// Closing goes through the active state, which leaves the whole teardown to OnDisable.
void WeaponUpgradePanel::CloseForGood() { Object().SetActive(false); }

// The slots are made before the placing routine starts. HidePanel stops that routine, so it has to
// be started again on each enable.
void WeaponUpgradePanel::OnEnable() {
  ShowPanel(_openingMode);
  StartRoutine(LateUiPositionSet());
}

void WeaponUpgradePanel::PlayHaptic() { GetWorld().System<rs::Haptics>().MediumImpact(); }

// The root's own flag can stay set after the panel has closed, so the panel must also be active in
// the hierarchy for evolve mode to count.
bool WeaponUpgradePanel::isEvolveMode() const {
  const rs::SceneObject* root = evolveRoot.Get();
  return root && root->ActiveSelf() && Object().ActiveInHierarchy();
}

// Expects _currentUpgradeSlots to be empty, as OnDisable leaves it. A second call without a
// disable in between would append new slots after the old ones and break the pairing with the
// markers, which are cleared here.
void WeaponUpgradePanel::ShowPanel(UpgradeScreenMode mode) {
  GameSpeed::UpgradeScreenSpeed(GetWorld().GetClock());
  PlayHaptic();
  WeaponRenderCameraManager* renderCamera = _weaponRenderCameraManager.Get();
  const rs::RenderTexture* texture = renderCamera ? renderCamera->currentRenderTexture() : nullptr;
  // Without the gun's texture the raw images stay off rather than draw a blank sheet.
  for (rs::ui::RawImage* image : {weaponRT.Get(), weaponRTParticle.Get()}) {
    if (!image) continue;
    image->texture = texture ? texture->Texture() : rs::TextureId();
    image->SetEnabled(texture != nullptr);
  }
  _weaponUpgradeReferencePoints.clear();
  if (renderCamera) renderCamera->RenderToRenderTexture();
  PlayerGunController* gun = _playerGunController.Get();
  _currentWeapon = gun ? gun->currentWeapon.Get() : nullptr;
  if (WeaponRoot* weapon = _currentWeapon.Get()) {
    // A part without a marker is reported and left out, while the remaining parts still get their
    // slots.
    for (WeaponPartType type : upgradeableWeaponPartList) {
      UpgradeSlotUIRef* marker = weapon->GetWeaponUpgradeSlotUIRef(type);
      RS_CHECK(marker,
               "Weapon template \"{}\" has no active UpgradeSlotUIRef for {}; the upgrade screen shows no slot for it",
               weapon->Object().Name(), EnumName(type));
      if (marker) _weaponUpgradeReferencePoints.emplace_back(marker);
    }
  } else {
    rs::log::Error("The upgrade screen opened without a weapon in hand; it shows no slots");
  }
  InitUpgradeSlots();

  rs::SceneObject* evolve = evolveRoot.Get();
  // The part slots have been created by now in this mode too. They are only switched off, so they
  // stay in the list and OnDisable still destroys them.
  if (mode == UpgradeScreenMode::EvolveOnly) {
    DisableAllSlots();
    if (evolve) evolve->SetActive(true);
    UpgradeManager* upgrades = _upgradeManager.Get();
    WeaponRoot* weapon = _currentWeapon.Get();
    if (EvolveSlotUI* slot = evolveSlotUI.Get(); slot && upgrades && weapon)
      slot->SetCurrentProgress(upgrades->GetEvolveProgress(weapon->weaponKey), /*isInstant=*/false);
  } else if (evolve) {
    evolve->SetActive(false);
  }
  if (gun) gun->UpgradeStance();
  // Raised last, so listeners find the slots built and the gun already in its upgrade stance.
  if (GameSignals* signals = _gameSignals.Get()) signals->OnWeaponUpgradePanelVisibile.Raise();
}

// The first matching row wins if a type appears twice. The result points into the table, so it
// must not be kept across a change to it.
const WeaponPartIcons* WeaponUpgradePanel::IconsFor(WeaponPartType type) const {
  for (const WeaponPartIcons& row : weaponPartIcons)
    if (row.weaponPartType == type) return &row;
  return nullptr;
}

// Takes the markers out of the member list and puts back only those that got a slot. With markers
// for parts A, B and C and no icon row for B, both lists end as A, C, so index 1 means C in each.
void WeaponUpgradePanel::InitUpgradeSlots() {
  UpgradeManager* upgrades = _upgradeManager.Get();
  WeaponRoot* weapon = _currentWeapon.Get();
  std::vector<rs::Ref<UpgradeSlotUIRef>> markers;
  markers.swap(_weaponUpgradeReferencePoints);
  for (const rs::Ref<UpgradeSlotUIRef>& ref : markers) {
    UpgradeSlotUIRef* marker = ref.Get();
    if (!marker || !upgrades || !weapon) continue;
    const WeaponPartIcons* icons = IconsFor(marker->upgradeSlotType);
    if (!icons) {
      rs::log::Error("The upgrade screen's icon table has no row for {}; weapon \"{}\" gets no slot for it",
                     EnumName(marker->upgradeSlotType), weapon->Object().Name());
      continue;
    }
    rs::SceneObject* object = GetWorld().Spawn(pfUpgradeSlot, &GetTransform());
    UpgradeSlotUI* slot = object ? object->GetComponent<UpgradeSlotUI>() : nullptr;
    RS_CHECK(slot, "Upgrade slot template \"{}\" gives no UpgradeSlotUI; weapon \"{}\" gets no slot for {}",
             pfUpgradeSlot, weapon->Object().Name(), EnumName(marker->upgradeSlotType));
    if (!slot) {
      // An object spawned without the slot component has no entry in the slot list, so OnDisable
      // would not remove it; it is destroyed at once.
      if (object) GetWorld().Destroy(*object);
      continue;
    }
    slot->SetUpgradeIcon(icons->icons);
    AttachSlotHandlers(*marker, *slot);
    slot->Collapse();
    // The part's level serves directly as the icon index: level 0 makes the first icon current,
    // and level 1 shows the first as bought and the second as being paid.
    slot->SetActiveOption(upgrades->GetWeaponPartLevel(marker->upgradeSlotType));
    UpdateSlotProgress(*slot, *marker);
    // Marker and slot are added together, after the last point where this pass can give up, which
    // keeps the lists aligned.
    _weaponUpgradeReferencePoints.emplace_back(marker);
    _currentUpgradeSlots.emplace_back(slot);
  }
  // Waits until both lists are complete, because it walks them in pairs.
  HintAllAffordableSlots();
}

// The callbacks hold Refs and test them on each call, because the panel, marker or slot may be
// gone by the time the button fires.
void WeaponUpgradePanel::AttachSlotHandlers(UpgradeSlotUIRef& marker, UpgradeSlotUI& slot) {
  HoldButton* button = slot.holdButton.Get();
  if (!button) return;
  rs::Ref<WeaponUpgradePanel> panel = this;
  rs::Ref<UpgradeSlotUIRef> markerRef = &marker;
  rs::Ref<UpgradeSlotUI> slotRef = &slot;
  // Keyed by the slot: each slot's button has its own three listeners.
  button->OnPressing.Subscribe(this, &slot, [panel, markerRef, slotRef] {
    if (panel && markerRef && slotRef) panel->OnPressing(*markerRef, *slotRef);
  });
  button->OnDown.Subscribe(this, &slot, [panel, markerRef, slotRef] {
    if (panel && markerRef && slotRef) panel->OnDown(*markerRef, *slotRef);
  });
  button->OnRelease.Subscribe(this, &slot, [panel, slotRef] {
    if (panel && slotRef) panel->OnRelease(*slotRef);
  });
}

// The manager call returns the paid share and writes the missing amount into remaining. The value
// is shown at once, without a fill animation.
void WeaponUpgradePanel::UpdateSlotProgress(UpgradeSlotUI& slot, const UpgradeSlotUIRef& marker) {
  UpgradeManager* upgrades = _upgradeManager.Get();
  WeaponRoot* weapon = _currentWeapon.Get();
  if (!upgrades || !weapon) return;
  int32_t remaining = 0;
  const float progress = upgrades->GetWeaponUpgradeProgress(weapon->weaponKey, marker.upgradeSlotType, remaining);
  slot.SetCurrentProgress(progress, remaining, /*isInstant=*/true);
}

// Waiting for the frame's end lets the camera and the weapon finish moving first, so the slots do
// not trail a frame behind. The first placement therefore comes at the end of the opening frame.
rs::Routine WeaponUpgradePanel::LateUiPositionSet() {
  while (IsActiveAndEnabled()) {
    co_await rs::EndOfFrame();
    PlaceSlots();
  }
}

// The canvas is in screen pixels, so a marker's screen point is its slot's position, kept where
// the slot held open still fits the free area. The reach is taken at the resting size, so a
// pulsing slot does not shift.
void WeaponUpgradePanel::PlaceSlots() {
  if (!_camera) {
    _camera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera();
  }
  const rs::Camera* camera = _camera.Get();
  if (!camera) return;
  const rs::ui::UiRect* area = slotArea.Get();
  // Without a slot area the empty rectangle goes unused and the slots sit exactly on their
  // markers' screen points.
  const rs::ui::Rect freeArea = area ? area->WorldRect() : rs::ui::Rect{};
  for (size_t i = 0; i < _weaponUpgradeReferencePoints.size() && i < _currentUpgradeSlots.size(); ++i) {
    const UpgradeSlotUIRef* marker = _weaponUpgradeReferencePoints[i].Get();
    UpgradeSlotUI* slot = _currentUpgradeSlots[i].Get();
    if (!marker || !slot) continue;
    const glm::vec3 screen = camera->WorldToScreenPoint(marker->GetTransform().Position());
    glm::vec2 at(screen);
    if (area) {
      const rs::Transform* parent = slot->GetTransform().Parent();
      // The parent's scale is used because the slot's own is changed by the pulse. With a parent
      // scale of 0.5 and a resting scale of 1.2 the factor is 0.6, so a reach of 200 units covers
      // 120 pixels. Only x is read, which relies on the parent being scaled evenly.
      const float scale = (parent ? parent->LossyScale().x : 1.0f) * slotLook.restingScale;
      const rs::ui::Rect reach{slot->expandedReach.min * scale, slot->expandedReach.max * scale};
      at = KeepSlotInside(freeArea, reach, at);
    }
    slot->GetTransform().SetPosition({at.x, at.y, 0.0f});
  }
}

// Can be run again whenever affordability may have changed, since it starts each slot afresh. A
// missing marker, manager or weapon counts as not affordable, which gives the dear price colour
// and no pulse.
void WeaponUpgradePanel::HintAllAffordableSlots() {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  const UpgradeManager* upgrades = _upgradeManager.Get();
  const WeaponRoot* weapon = _currentWeapon.Get();
  for (size_t i = 0; i < _weaponUpgradeReferencePoints.size() && i < _currentUpgradeSlots.size(); ++i) {
    UpgradeSlotUI* slot = _currentUpgradeSlots[i].Get();
    const UpgradeSlotUIRef* marker = _weaponUpgradeReferencePoints[i].Get();
    if (!slot) continue;
    rs::Transform& t = slot->GetTransform();
    tweens.KillTweensOf(t);
    // A punch killed halfway leaves the scale it had reached; without this reset the next pulse
    // would start from it and the slot would drift in size.
    t.SetLocalScale(glm::vec3(slotLook.restingScale));
    const bool affordable =
        marker && upgrades && weapon && upgrades->CanAffordWeaponPart(weapon->weaponKey, marker->upgradeSlotType);
    slot->ShowAffordable(affordable);
    if (affordable)
      tweens.PunchScale(t, glm::vec3(slotLook.hintPunch), slotLook.hintPunchSeconds, 0, 0.0f)
          .SetLoops(-1, rs::tween::LoopType::Restart)
          .SetUpdate(true);
  }
}

// The hint pulse loops without end, so it has to be killed here, and the scale is put back because
// the kill may come in mid-pulse.
void WeaponUpgradePanel::UnHintAllSlots() {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  for (const rs::Ref<UpgradeSlotUI>& ref : _currentUpgradeSlots) {
    UpgradeSlotUI* slot = ref.Get();
    if (!slot) continue;
    tweens.KillTweensOf(slot->GetTransform());
    slot->GetTransform().SetLocalScale(glm::vec3(slotLook.restingScale));
  }
}

void WeaponUpgradePanel::DimAllSlotsExcept(UpgradeSlotUI& held) {
  for (const rs::Ref<UpgradeSlotUI>& ref : _currentUpgradeSlots)
    if (UpgradeSlotUI* slot = ref.Get(); slot && slot != &held) slot->Dim();
  // The held slot may still be dim from an earlier hold on another slot, so its alpha is restored
  // as well.
  held.UnDim();
}

void WeaponUpgradePanel::UnDimAllSlots() {
  for (const rs::Ref<UpgradeSlotUI>& ref : _currentUpgradeSlots)
    if (UpgradeSlotUI* slot = ref.Get()) slot->UnDim();
}

// Only the alpha goes to 0 and the objects stay active. UnDimAllSlots writes the same alpha, so it
// also brings hidden slots back.
void WeaponUpgradePanel::HideAllSlots() {
  for (const rs::Ref<UpgradeSlotUI>& ref : _currentUpgradeSlots)
    if (UpgradeSlotUI* slot = ref.Get()) slot->Hide();
}

void WeaponUpgradePanel::DisableAllSlots() {
  for (const rs::Ref<UpgradeSlotUI>& ref : _currentUpgradeSlots)
    if (UpgradeSlotUI* slot = ref.Get()) slot->Object().SetActive(false);
}

// Finds the marker by part type and returns the slot at the same index. The result is null if the
// part has no slot or the slot has since been destroyed.
UI::Upgrade::UpgradeSlotUI* WeaponUpgradePanel::GetUpgradeSlot(WeaponPartType weaponPartType) const {
  for (size_t i = 0; i < _weaponUpgradeReferencePoints.size() && i < _currentUpgradeSlots.size(); ++i) {
    const UpgradeSlotUIRef* marker = _weaponUpgradeReferencePoints[i].Get();
    if (marker && marker->upgradeSlotType == weaponPartType) return _currentUpgradeSlots[i].Get();
  }
  return nullptr;
}

// Ends the placing routine and reverses the speed and stance set by ShowPanel. The slots still
// exist when the hidden signal is raised, because OnDisable destroys them afterwards.
void WeaponUpgradePanel::HidePanel() {
  StopAllRoutines();
  GameSpeed::EndUpgradeScreenSpeed(GetWorld().GetClock());
  if (PlayerGunController* gun = _playerGunController.Get()) gun->CombatStance();
  PlayHaptic();
  if (GameSignals* signals = _gameSignals.Get()) signals->OnWeaponUpgradePanelHidden.Raise();
}

void WeaponUpgradePanel::OnDisable() {
  HidePanel();
  if (WeaponRenderCameraManager* renderCamera = _weaponRenderCameraManager.Get())
    renderCamera->CancelRenderToRenderTexture();
  std::vector<rs::Ref<UpgradeSlotUI>> slots;
  // Emptying the member list first means that code running during the destruction finds no
  // half-removed slots. The markers stay until the next ShowPanel, which is harmless to the paired
  // loops because they stop at the shorter list.
  slots.swap(_currentUpgradeSlots);
  for (const rs::Ref<UpgradeSlotUI>& ref : slots)
    if (UpgradeSlotUI* slot = ref.Get()) GetWorld().Destroy(slot->Object());
}

void WeaponUpgradePanel::SetHintTextActive(bool isActive) {
  rs::ui::Text* label = hintText.Get();
  if (!label) return;
  rs::Transform& t = label->GetTransform();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // Done for both values of isActive: hiding the label must not leave an endless pulse behind, and
  // showing it twice must not stack two pulses or start from a swollen scale.
  tweens.KillTweensOf(t);
  t.SetLocalScale(glm::vec3(1.0f));
  label->Object().SetActive(isActive);
  if (isActive)
    tweens.PunchScale(t, glm::vec3(hintLook.punch), hintLook.punchSeconds, 0, 0.0f)
        .SetLoops(-1, rs::tween::LoopType::Restart)
        .SetUpdate(true);
}

// The lock ends exactly at the stored time: with 12.0 stored, 11.9 is locked and 12.0 is free.
bool WeaponUpgradePanel::isSpendLocked() const { return GetWorld().GetClock().RealTime() < _nextValidSpendTime; }

}  // namespace game
