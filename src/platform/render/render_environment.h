#pragma once
// The look of the world every camera shares: one directional light plus ambient, the sky
// gradient, distance fog and the blob shadows' plane.
#include <glm/vec3.hpp>

namespace rs {

struct RenderEnvironment {
  glm::vec3 lightDirection{-0.35f, -0.85f, -0.4f};  // the way the light travels
  glm::vec3 lightColor{1.0f, 0.95f, 0.85f};
  glm::vec3 ambientColor{0.42f, 0.46f, 0.58f};
  glm::vec3 skyTopColor{0.33f, 0.56f, 0.9f};
  glm::vec3 skyHorizonColor{0.86f, 0.9f, 0.95f};
  glm::vec3 skyBottomColor{0.62f, 0.66f, 0.72f};
  bool fog = true;
  glm::vec3 fogColor{0.82f, 0.87f, 0.93f};
  float fogStart = 20.0f;  // view distance where fog begins
  float fogEnd = 110.0f;   // and where it hides everything
  float shadowPlaneY = 0.0f;
  float blobShadowAlpha = 0.5f;
};

}  // namespace rs
