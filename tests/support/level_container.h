#pragma once
// The container a level's scope builds, for a scene a test builds by hand: the signals hub
// (scoped), the components named by InHierarchy (found in the scene's hierarchy) and the test's
// own instances, then the scene injected. `more` adds what a scene's own builders need.
#include <functional>
#include <memory>

#include "game/content/signals/game_signals.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace game::testing {

using MoreServices = std::function<void(rs::di::ContainerBuilder&)>;

template <typename... InHierarchy, typename... Instance>
std::unique_ptr<rs::di::Container> BuildLevelContainer(rs::World& world, const MoreServices& more,
                                                       Instance*... instances) {
  rs::di::ContainerBuilder builder(world, world.ActiveSceneId());
  builder.RegisterScoped<GameSignals>();
  (builder.template RegisterComponentInHierarchy<InHierarchy>(), ...);
  (builder.RegisterInstance(instances), ...);
  if (more) more(builder);
  std::unique_ptr<rs::di::Container> container = builder.Build();
  container->InjectScene();
  return container;
}

}  // namespace game::testing
