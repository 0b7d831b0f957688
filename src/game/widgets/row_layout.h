#pragma once
// Lays the active children of its object out in a centred horizontal row, `spacing` apart
// (centre to centre), every frame after the updates, so spawned markers need no placing.
#include "platform/core/scene_object.h"

namespace game {

class RowLayout : public rs::Component {
 public:
  float spacing = 100.0f;

 protected:
  void LateUpdate() override;
};

}  // namespace game
