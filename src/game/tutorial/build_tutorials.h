#pragma once
// Places the level's lessons in its scene: the pointing hand on the HUD canvas (over the upgrade
// screen, under the result panels), its "HOLD" hint as its first child, and one object per
// lesson the level file asks for.
#include "game/flow/levels/level_description.h"
#include "game/hud/screen/hud.h"
#include "game/hud/screen/upgrade_screen.h"
#include "platform/core/world.h"

namespace game {

class PlayerTapHit;
class ShowEvolveTutorial;
class ShowUpgradeTutorial;

struct TutorialPieces {
  rs::Ref<ShowUpgradeTutorial> upgrade;
  rs::Ref<ShowEvolveTutorial> evolve;
  rs::Ref<rs::Transform> hand;
};

TutorialPieces BuildTutorials(rs::World& world, const LevelDescription& level, const HudPieces& hud,
                              const UpgradeScreenPieces& upgradeScreen, PlayerTapHit* playerTapHit);

}  // namespace game
