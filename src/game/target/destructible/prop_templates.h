#pragma once
// The level props "ExplosiveBarrel", "DestructibleBox", "LogPile", "KillerCollider" and "Door",
// tuned from content/templates/props.json. Each root stands on its origin (the floor point a
// level places it at) and faces its forward (-z); a door's leaves span its x axis.
namespace rs {
class TemplateRegistry;
}

namespace game {

void RegisterPropTemplates(rs::TemplateRegistry& templates);

}  // namespace game
