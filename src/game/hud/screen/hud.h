#pragma once
// The level's heads-up display, built in code for a portrait 1080 x 1920 reference screen: the
// tap-to-play prompt, the money counter, the level progress bar, the player's health, the
// crosshair, the ammunition column, the sound switch, the red edge flash of a hit, the enemies'
// health bars, the hit markers and damage numbers, and the success and fail panels.
//
// Build it before the level manager is created: the success panel then handles OnLevelSucceed
// first and names the level just won, before the level manager advances currentLevel.
#include "game/hud/screen/hud_tuning.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace game {

class AmmoPanel;
class CoinsEarnedLabel;
class CrossHairPanel;
class CurrencyPanel;
class DamageFlash;
class FailPanel;
class HitFeedbackPanel;
class LevelProgressPanel;
class PlayerHealthPanel;
class PreferenceToggle;
class SuccessPanel;
class TapToPlayPanel;

// What a level builder wires or looks at once the HUD exists.
struct HudPieces {
  rs::Ref<rs::ui::Canvas> canvas;
  rs::Ref<TapToPlayPanel> tapToPlay;
  rs::Ref<SuccessPanel> success;
  rs::Ref<FailPanel> fail;
  rs::Ref<CurrencyPanel> currency;
  // The coin of the money counter: where collected coins fly to.
  rs::Ref<rs::ui::UiRect> currencyTarget;
  rs::Ref<LevelProgressPanel> levelProgress;
  rs::Ref<AmmoPanel> ammo;
  rs::Ref<CrossHairPanel> crossHair;
  rs::Ref<CoinsEarnedLabel> coinsEarned;
  rs::Ref<PreferenceToggle> sound;
  rs::Ref<PlayerHealthPanel> playerHealth;
  rs::Ref<DamageFlash> damageFlash;
  rs::Ref<HitFeedbackPanel> hitFeedback;
};

// Builds the HUD canvas under `root` (which may be null: the canvas is then a top-level object).
// The spawned widgets' templates must be registered (RegisterHudTemplates).
HudPieces BuildHud(rs::World& world, rs::Transform* root, const HudTuning& tuning);

}  // namespace game
