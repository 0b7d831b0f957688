/*
 * Hands the injected options container to the world's debug panel when the component is created,
 * so injection has to come first; without a container or a panel nothing is registered.
 */
#include "game/analytics/tweakpanel_options.h"

#include "game/analytics/sr_options_container.h"
#include "platform/core/world.h"
#include "platform/debug/debug_panel.h"
#include "platform/di/container.h"

namespace game {

void TweakpanelOptions::Inject(rs::di::Resolver& resolver) { _container = resolver.ResolveRef<SrOptionsContainer>(); }

void TweakpanelOptions::OnCreate() {
  rs::debug::DebugPanel* panel = GetWorld().GetSystem<rs::debug::DebugPanel>();
  if (SrOptionsContainer* container = _container.Get(); container && panel) container->RegisterWith(*panel);
}

}  // namespace game
