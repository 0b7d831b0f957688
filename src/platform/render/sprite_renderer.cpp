/*
 * Enters the sprite in the renderer's lists on enable and takes it out on disable.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/registered.h"

namespace rs {

void SpriteRenderer::OnEnable() { render_detail::Register(this, /*add=*/true); }
void SpriteRenderer::OnDisable() { render_detail::Register(this, /*add=*/false); }

}  // namespace rs
