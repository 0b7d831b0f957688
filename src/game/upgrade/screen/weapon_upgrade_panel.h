#pragma once
// The weapon upgrade screen. Activating its object opens it, deactivating closes it. While it
// is open the game runs at a tenth of its speed, the gun turns to its close-up pose, and one
// slot per listed part floats over that part's marker on the gun, following it every frame;
// slots the player can afford pulse. Holding a slot pours money into that part coin by coin,
// faster the longer the hold lasts, and buys the level once it is paid. In an evolve stage only
// the evolve slot shows, and paying it off hands the gun over to the evolve animation.
#include <string>
#include <vector>

#include "game/content/keys/weapon_part_type.h"
#include "game/upgrade/screen/spend_pace.h"
#include "game/upgrade/screen/upgrade_screen_tuning.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace rs {
class Camera;
}

namespace game {

class EvolveAnim;
class GameSignals;
class ICurrencyTransferAnimation;
class PlayerGunController;
class UpgradeManager;
class UpgradeSlotUIRef;
class WeaponRenderCameraManager;
class WeaponRoot;

namespace UI::Upgrade {
class EvolveSlotUI;
class UpgradeSlotUI;
}  // namespace UI::Upgrade

// One row of the icon table: a part type's icons, one per level option in level order.
struct WeaponPartIcons {
  WeaponPartType weaponPartType = WeaponPartType::NONE;
  std::vector<rs::ui::Sprite> icons;
};

// How the screen opens: with a slot for each part, or, while an evolve stage runs, with only the
// evolve slot (the design documents' TEMP_FORCE_EVOLVE_FLAG).
enum class UpgradeScreenMode { Parts, EvolveOnly };

class WeaponUpgradePanel : public rs::Component {
 public:
  using UpgradeSlotUI = UI::Upgrade::UpgradeSlotUI;
  using EvolveSlotUI = UI::Upgrade::EvolveSlotUI;

  // Hold-to-spend, all on the real clock.
  static constexpr double kSpendGapSeconds = 0.075;
  static constexpr float kLargestEarlyAllowance = 0.07f;
  static constexpr double kHapticGapSeconds = 0.2;
  static constexpr double kLockAfterPurchaseSeconds = 1.5;
  static constexpr float kMoneyFlightSeconds = 0.2f;
  static constexpr float kMoneyFlightRise = 25.0f;
  static constexpr float kSlowAgainAfterEvolveSeconds = 0.1f;

  SpendPace spendPace;  // from templates/hud.json
  // The slots' scale at rest, the pulse of a slot the player can pay for and the hint's pulse
  // (templates/upgrade_screen.json).
  UpgradeSlotTuning slotLook;
  UpgradeHintTuning hintLook;

  std::string pfUpgradeSlot;
  rs::Ref<rs::SceneObject> evolveRoot;
  rs::Ref<EvolveSlotUI> evolveSlotUI;
  rs::Ref<EvolveAnim> evolveAnim;
  std::vector<WeaponPartIcons> weaponPartIcons;
  rs::Ref<rs::Transform> currencyStartSource;
  std::vector<WeaponPartType> upgradeableWeaponPartList;
  rs::Ref<rs::ui::RawImage> weaponRT;
  rs::Ref<rs::ui::RawImage> weaponRTParticle;
  rs::Ref<rs::ui::Text> hintText;
  // The part of the screen the slots keep to, held open or not (clear of the HUD's bars); none:
  // each slot stands right over its marker.
  rs::Ref<rs::ui::UiRect> slotArea;

  void Inject(rs::di::Resolver& resolver) override;

  // The mode the screen opens in from now on, each time it is shown; the evolve stage sets it
  // for as long as it runs.
  void SetOpeningMode(UpgradeScreenMode mode) { _openingMode = mode; }
  UpgradeScreenMode openingMode() const { return _openingMode; }
  void ShowPanel(UpgradeScreenMode mode);
  void HidePanel();
  void SetHintTextActive(bool isActive);
  EvolveSlotUI* GetEvolveSlot() const { return evolveSlotUI.Get(); }
  // The slot of the first listed occurrence of the type; null when it is not listed or has no
  // slot (only while the screen is open do slots exist).
  UpgradeSlotUI* GetUpgradeSlot(WeaponPartType weaponPartType) const;
  void OnEvolveRelease();

  // What is on show now, for the HUD, the bot and tests.
  const std::vector<rs::Ref<UpgradeSlotUI>>& currentUpgradeSlots() const { return _currentUpgradeSlots; }
  const std::vector<rs::Ref<UpgradeSlotUIRef>>& weaponUpgradeReferencePoints() const {
    return _weaponUpgradeReferencePoints;
  }
  WeaponRoot* currentWeapon() const { return _currentWeapon.Get(); }
  double nextValidSpendTime() const { return _nextValidSpendTime; }
  // True while the lock after a purchase or a spend step keeps the slots from taking a press.
  bool isSpendLocked() const;
  float spendTimeIncrease() const { return _spendTimeIncrease; }
  // The coins the hold under way has poured; 0 once released.
  int64_t holdPaid() const { return _holdPaid; }
  bool isEvolveMode() const;

  void HintAllAffordableSlots();
  void UnHintAllSlots();
  void DimAllSlotsExcept(UpgradeSlotUI& slot);
  void UnDimAllSlots();
  void HideAllSlots();
  void DisableAllSlots();

 protected:
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitUpgradeSlots();
  void UpdateSlotProgress(UpgradeSlotUI& slot, const UpgradeSlotUIRef& marker);
  // The marker's icon row, or null (logged) when the table has none for its type.
  const WeaponPartIcons* IconsFor(WeaponPartType type) const;
  rs::Routine LateUiPositionSet();
  void PlaceSlots();
  void CloseForGood();
  void PlayHaptic();

  // Hold-to-spend (weapon_upgrade_panel_spend.cpp).
  void OnDown(UpgradeSlotUIRef& marker, UpgradeSlotUI& slot);
  void OnPressing(UpgradeSlotUIRef& marker, UpgradeSlotUI& slot);
  void OnRelease(UpgradeSlotUI& slot);
  // The evolve slot while its stage is on show; null otherwise.
  EvolveSlotUI* ShownEvolveSlot() const;
  void OnEvolveDown();
  void OnEvolvePressing();
  void TryToPushUpgrade(UpgradeSlotUIRef& marker, UpgradeSlotUI& slot);
  void TryToPushEvolve(EvolveSlotUI& slot);
  // The three tests of a spend step, in order; takes the step when all pass.
  bool SpendGateOpens(double nextValidInteractTime, const UpgradeSlotUIRef* marker);
  // The coins of the step the gate has just let through: at least `scale`, and enough to keep
  // up with the pace for the price that was left when the hold began to pay (`remaining`).
  int32_t StepCoins(int64_t remaining, int32_t scale);
  void EndHold();
  void MoneyFlight(rs::Transform* target);
  void Evolve(EvolveSlotUI& slot);
  void OnEvolveAnimationComplete();
  void AttachSlotHandlers(UpgradeSlotUIRef& marker, UpgradeSlotUI& slot);

  rs::Ref<PlayerGunController> _playerGunController;
  rs::Ref<UpgradeManager> _upgradeManager;
  rs::Ref<WeaponRenderCameraManager> _weaponRenderCameraManager;
  rs::Ref<ICurrencyTransferAnimation> _currencyTransferAnimation;
  UpgradeScreenMode _openingMode = UpgradeScreenMode::Parts;
  rs::Ref<GameSignals> _gameSignals;
  std::vector<rs::Ref<UpgradeSlotUIRef>> _weaponUpgradeReferencePoints;
  std::vector<rs::Ref<UpgradeSlotUI>> _currentUpgradeSlots;
  rs::Ref<rs::Camera> _camera;
  rs::Ref<WeaponRoot> _currentWeapon;
  double _nextValidSpendTime = 0.0;
  float _spendTimeIncrease = 0.0f;
  double _holdSpendStart = -1.0;  // real time of the hold's first step; below 0 before it
  int64_t _holdPrice = 0;
  int64_t _holdPaid = 0;
  double _nextValidHapticTime = 0.0;
};

}  // namespace game
