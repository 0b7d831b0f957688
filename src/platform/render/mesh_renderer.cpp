/*
 * Enters the renderer in the registry on enable and takes it out on disable.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/registered.h"

namespace rs {

void MeshRenderer::OnEnable() { render_detail::Register(this, /*add=*/true); }
void MeshRenderer::OnDisable() { render_detail::Register(this, /*add=*/false); }

}  // namespace rs
