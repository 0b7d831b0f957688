#pragma once
// The upgrade screen's widgets, built in code with the HUD's look: the progress bubble shared
// by both kinds of slot, and the "UpgradeSlotUI" template the screen spawns once per part.
#include <glm/vec2.hpp>

#include "game/upgrade/screen/upgrade_screen_tuning.h"
#include "platform/core/template_registry.h"
#include "platform/core/world.h"

namespace game {

namespace UI::Upgrade {
class ProgressUI;
}

inline constexpr const char* kUpgradeSlotTemplate = "UpgradeSlotUI";
// Level options of a part: the three levels bought after the starting one.
inline constexpr int kUpgradeSlotOptions = 3;

// A bubble under `parent` whose fill and percentage sit `lift` above its root, with a pointer
// at `pointerAt` in the same local space.
UI::Upgrade::ProgressUI& BuildProgressBubble(rs::World& world, rs::Transform& parent, const ProgressBubbleTuning& look,
                                             float lift, glm::vec2 pointerAt);

// The slot template laid out by `tuning`; without it, by the content folder's upgrade_screen.json.
void RegisterUpgradeTemplates(rs::TemplateRegistry& templates, const UpgradeScreenTuning& tuning);
void RegisterUpgradeTemplates(rs::TemplateRegistry& templates);

}  // namespace game
