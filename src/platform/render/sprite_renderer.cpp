#include "platform/render/sprite_renderer.h"

#include "platform/render/registered.h"

namespace rs {

void SpriteRenderer::OnEnable() { render_detail::Register(this, true); }
void SpriteRenderer::OnDisable() { render_detail::Register(this, false); }

}  // namespace rs
