#pragma once
// The evolve animation's rig, built with the level scene: under the player's eye (so a model
// placed at the player's gun sits where that gun is on screen) the inactive animation root with
// its camera, its flourish animation, one display model per gun with its "[Upgrade]" parts, the
// flash particles and the toon material the flash animates; and on the HUD canvas the inactive
// "EvolveCanvas" (a dim backdrop, then the two raw images that show the camera's texture, and
// the caption naming the new gun), laid out by `look`.
#include "game/upgrade/screen/evolve_caption_tuning.h"
#include "game/upgrade/screen/upgrade_screen_tuning.h"
#include "platform/core/world.h"

namespace game {

class EvolveAnim;

EvolveAnim& BuildEvolveRig(rs::World& world, rs::Transform& eye, rs::Transform& canvas,
                           const EvolveCaptionTuning& caption, const EvolveCanvasTuning& look);

}  // namespace game
