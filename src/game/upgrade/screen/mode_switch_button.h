#pragma once
// The HUD button that opens and closes the upgrade screen. It shows one of four flip-books: the
// upgrade icon (weapon mode), the gun icon (upgrade mode) and the two turns between them, drawn
// with the gun in hand (set at start and after every evolve). A
// press while the weapon reloads is refused; a press during a turn only stops the pulse. When
// an upgrade becomes affordable the upgrade icon loops and pulses until the next press. The
// button hides for good when the level ends.
#include <functional>

#include "game/content/keys/weapon_key.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace game {

class GameData;
class GameSignals;
class UISpritesAnimation;

class ModeSwitchButton : public rs::Component {
 public:
  // The icons' scale at rest and the pulse of the upgrade icon announcing something new (a punch
  // of its scale, over seconds), from upgrade_screen.json.
  float restScale = 1.0f;
  float pulse = 0.0f;
  float pulseSeconds = 1.0f;

  rs::Event<> SwitchWeapon;   // back to weapon mode: the screen closes
  rs::Event<> SwitchUpgrade;  // to upgrade mode: the screen opens
  rs::Ref<UISpritesAnimation> modToWeapon;
  rs::Ref<UISpritesAnimation> weaponToMod;
  rs::Ref<UISpritesAnimation> mod;
  rs::Ref<UISpritesAnimation> weapon;
  // Redraws the flip-books with this gun; set by the builder.
  std::function<void(WeaponKey)> showGun;

  void Inject(rs::di::Resolver& resolver) override;

  void ActivateWeaponNew();
  void DisableWeaponNew();
  void OnButtonClick();

  bool isReloading() const { return _isReloading; }
  // The upgrade icon is looping and pulsing: something new is affordable.
  bool isAnnouncing() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelOver();
  void OnReloadStart() { _isReloading = true; }
  void OnReloadEnd() { _isReloading = false; }
  void ShowGunInHand(WeaponKey gun);
  // The evolve closes the screen and opens it again when its animation ends: a press between
  // would leave the icons showing the opposite of the screen, so there is none.
  void OnEvolved(WeaponKey gun);
  void OnScreenShown() { _isEvolving = false; }
  static void Swap(UISpritesAnimation* from, UISpritesAnimation* turn, UISpritesAnimation* otherTurn,
                   UISpritesAnimation* to);

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<GameData> _gameData;
  bool _isReloading = false;
  bool _isEvolving = false;
};

}  // namespace game
