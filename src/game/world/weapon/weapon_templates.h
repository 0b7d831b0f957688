#pragma once
// The weapon templates, registered under the weapon keys' names: "DESERT_EAGLE", "SHOTGUN",
// "ASSAULT_RIFLE". Each is a WeaponRoot with its rows of parts (all hidden until the gun
// controller shows the saved levels), tempMuzzle, upgrade slot markers, camera shake and the
// "gun" animation controller. Numbers come from content/templates/weapons.json.
#include <filesystem>

#include "platform/core/template_registry.h"

namespace game {

void RegisterWeaponTemplates(rs::TemplateRegistry& registry);
// The same, with the tuning read from `tuningFile`.
void RegisterWeaponTemplates(rs::TemplateRegistry& registry, const std::filesystem::path& tuningFile);

}  // namespace game
