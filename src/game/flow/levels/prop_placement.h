#pragma once
// What a level file may set on a placed prop: health, a barrel's blast, a killer zone's size, a
// door's swing (time and ease) and the stage events that open and close it.
#include <span>

#include "game/flow/levels/level_description.h"
#include "platform/core/ref.h"

namespace rs {
class SceneObject;
}

namespace game {

class BaseStage;

// Applies the values that are set to the prop spawned at `prop` (a root from
// RegisterPropTemplates). A door's openOn / closeOn name a stage of `stages` by index, which
// must be a fighting stage; a bad reference is logged and the door stays as it is.
void ApplyPropPlacement(rs::SceneObject& prop, const PlacementValues& values,
                        std::span<const rs::Ref<BaseStage>> stages);

}  // namespace game
