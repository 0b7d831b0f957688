#pragma once
// The level props "ExplosiveBarrel", "DestructibleBox", "LogPile", "KillerCollider" and "Door",
// tuned from content/templates/props.json. Each root stands on its origin (the floor point a
// level places it at; a killer zone is centred on it). A log pile's gate and a barrel's signs
// face +z, towards a player looking down -z at yaw 0; a door's leaves span its x axis and swing
// open towards -z, the way one walks through.
namespace rs {
class TemplateRegistry;
}

namespace game {

struct PropTuning;

void RegisterPropTemplates(rs::TemplateRegistry& templates);
void RegisterPropTemplates(rs::TemplateRegistry& templates, const PropTuning& tuning);

}  // namespace game
