#pragma once
// Adds a component to the render system's registry while it is active and enabled.
#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace rs::render_detail {

template <typename T>
void Register(T* component, bool add) {
  if (auto* system = component->GetWorld().template FindSystem<RenderSystem>()) {
    if (add)
      system->Registry().Add(component);
    else
      system->Registry().Remove(component);
  }
}

}  // namespace rs::render_detail
