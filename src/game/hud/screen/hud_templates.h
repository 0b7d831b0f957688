#pragma once
// The HUD's spawned widgets, registered by name: "ProgressUI" (a stage marker of the level
// progress bar), "AmmoUI" (one ammunition icon) and "HealthBar" (an enemy's floating bar).
#include "game/hud/screen/hud_tuning.h"
#include "platform/core/template_registry.h"

namespace game {

inline constexpr const char* kProgressUITemplate = "ProgressUI";
inline constexpr const char* kAmmoUITemplate = "AmmoUI";
inline constexpr const char* kHealthBarTemplate = "HealthBar";

void RegisterHudTemplates(rs::TemplateRegistry& templates, const HudTuning& tuning);
// With the shipped tuning.
void RegisterHudTemplates(rs::TemplateRegistry& templates);

}  // namespace game
