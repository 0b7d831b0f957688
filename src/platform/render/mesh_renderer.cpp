#include "platform/render/mesh_renderer.h"

#include "platform/render/registered.h"

namespace rs {

void MeshRenderer::OnEnable() { render_detail::Register(this, true); }
void MeshRenderer::OnDisable() { render_detail::Register(this, false); }

}  // namespace rs
