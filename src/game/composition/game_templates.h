#pragma once
// Every template the level scenes spawn: weapons, projectiles, enemies and money boxes, props,
// coins and the HUD's widgets, each tuned from its file under content/templates/.
namespace rs {
class TemplateRegistry;
}

namespace game {

// The weapon templates the player's gun controller spawns, by saved weapon index.
inline constexpr const char* kGunTemplates[] = {"DESERT_EAGLE", "SHOTGUN", "ASSAULT_RIFLE"};

void RegisterGameTemplates(rs::TemplateRegistry& templates);

}  // namespace game
