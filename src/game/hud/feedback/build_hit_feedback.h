#pragma once
// Builds the HUD's answer to hits under `canvas`: the hit feedback panel with its pooled hit
// markers, damage numbers and head-shot callout.
#include "game/hud/feedback/hit_feedback_tuning.h"
#include "platform/core/world.h"

namespace game {

class HitFeedbackPanel;

HitFeedbackPanel& BuildHitFeedback(rs::World& world, rs::Transform& canvas, const HitFeedbackTuning& tuning);

}  // namespace game
