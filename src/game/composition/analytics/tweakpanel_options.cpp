/*
 * Resolves the options container in Inject and registers its options in OnCreate, so injection has
 * to come first; with no container nothing is registered.
 */
#include "game/composition/analytics/tweakpanel_options.h"

#include "game/composition/analytics/sr_options_container.h"
#include "platform/core/world.h"
#include "platform/debug/debug_panel.h"
#include "platform/di/container.h"

namespace game {

void TweakpanelOptions::Inject(rs::di::Resolver& resolver) { _container = resolver.ResolveRef<SrOptionsContainer>(); }

void TweakpanelOptions::OnCreate() {
  if (SrOptionsContainer* container = _container.Get())
    container->RegisterWith(GetWorld().System<rs::debug::DebugPanel>());
}

}  // namespace game
