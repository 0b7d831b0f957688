/*
 * Draws nothing and only adds up what each camera pass holds: one draw call per opaque,
 * transparent or quads entry, four vertices per quad.
 */
#include "platform/render/render_backend.h"
#include "platform/render/render_pass.h"

namespace rs {

void NullBackend::DrawCamera(const CameraPass& pass, const RenderEnvironment&) {
  ++_stats.cameras;
  _stats.drawCalls += static_cast<uint32_t>(pass.opaque.size() + pass.transparent.size() + pass.quads.size());
  _stats.meshInstances += static_cast<uint32_t>(pass.instances.size());
  _stats.quads += static_cast<uint32_t>(pass.quadVertices.size() / 4);
}

}  // namespace rs
