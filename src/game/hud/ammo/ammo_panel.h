#pragma once
// The magazine as a column of ammunition icons, one per shot (rockets where the launcher's
// interval puts them), with the count of shots left. The next shot's icon sits at the start
// point, later ones below it, spent ones above; each shot flicks a copy of the fired icon away
// and the column glides up one slot. A weapon change or part upgrade rebuilds the column (the
// capacity may change) and keeps the shots already fired; a reload refills it.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/signals/signal_listener.h"
#include "game/hud/ammo/ammo_ui.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace game {

class PlayerGunController;
class WeaponRoot;

class AmmoPanel : public SignalListener {
 public:
  static constexpr float kAlignSpeed = 5.0f;

  // Template of one icon (an AmmoUI).
  std::string pfAmmoUI;
  rs::Ref<rs::Transform> ammoVisualStartPoint;
  rs::Ref<rs::Transform> ammoRoot;
  rs::Ref<rs::ui::Text> ammoCountText;
  // Icons that play the flight of a spent round, used in turn.
  std::vector<rs::Ref<AmmoUI>> ammoSpentAnimPool;
  float verticalOffset = 54.0f;
  // The tallest the column of rounds still to fire may stand (0: no limit); a big magazine packs
  // its rounds closer so the column never runs off the screen. The spent rounds stack in the
  // one slot above the next shot's instead of climbing up over the game.
  float maxColumnHeight = 0.0f;

  const std::vector<rs::Ref<AmmoUI>>& ammo() const { return _ammo; }
  int32_t ammoVisualStartIndex() const { return _ammoVisualStartIndex; }
  int32_t nextAmmoSpentAnimIndex() const { return _nextAmmoSpentAnimIndex; }
  // The spacing of the column now: verticalOffset, or less for a magazine too tall to fit.
  float Spacing() const;
  // Where icon `index` of the column belongs.
  glm::vec3 TargetLocalPosition(size_t index) const;

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void LateUpdate() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnWeaponChanged();
  void OnWeaponFired();
  void OnWeaponReload();
  WeaponRoot* Weapon() const;
  void RebuildColumn();
  void ResetColumn();
  void Align(float fraction);
  void SetText();

  rs::Ref<PlayerGunController> _playerGunController;
  int32_t _nextAmmoSpentAnimIndex = 0;
  std::vector<rs::Ref<AmmoUI>> _ammo;
  int32_t _ammoVisualStartIndex = 0;
};

}  // namespace game
