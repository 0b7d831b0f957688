/*
 * Four vertex and fragment pairs, for instanced meshes, the sky, world-space quads and the
 * screen-space UI. Within a pair the out and in names must match, and the attribute locations must
 * match the vertex layout set up in C++: the mesh shader's 0 to 6 are those enabled by
 * Resources::MeshFor. The mesh stage transforms normals by the inverse transpose of the model
 * matrix, so they stay perpendicular to surfaces under uneven scale. Mesh and quad fragments carry
 * the same fog formula, fed by uEye, uFogColor and uFog; sky and UI have no fog.
 */
#include "platform/render/gl_shaders.h"

namespace rs::gl::shaders {

// Instanced: the model matrix arrives as four per-instance columns, then the renderer's tint.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aTint;
uniform mat4 uViewProj;
out vec4 vTint;
out vec3 vWorldPos;
out vec3 vNormal;
out vec3 vLocal;        // the mesh's own position in world units (for surface detail)
out vec3 vHalf;         // half the scaled unit shape's size
out vec3 vLocalNormal;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vec3 scale = vec3(length(aModel0.xyz), length(aModel1.xyz), length(aModel2.xyz));
  vLocal = aPosition * scale;
  vHalf = 0.5 * scale;
  vLocalNormal = aNormal;
  vTint = aTint;
  gl_Position = uViewProj * world;
}
)";

// Toon light: half-Lambert through a two-band ramp whose edge and softness are material
// floats, a rim band reaching in from the silhouette, then distance fog. Surfaces with "_Detail"
// (the levels' scenery) first get procedural detail from their world position: a mottle of
// value noise, storey bands on upright faces, tile lines on the ground and darkened edges on
// the scaled unit boxes they are built from.
const char* const kToonFragment = R"(
precision highp float;
in vec4 vTint;
in vec3 vWorldPos;
in vec3 vNormal;
in vec3 vLocal;
in vec3 vHalf;
in vec3 vLocalNormal;
uniform float uDetail;
uniform float uBands;
uniform float uGrid;
uniform float uEdge;
uniform vec4 uColor;
uniform vec4 uShadowColor;
uniform vec4 uRimColor;
uniform vec4 uEmission;
uniform float uRimOffset;
uniform float uRimStrength;
uniform float uShadowOffset;
uniform float uShadowSoftness;
uniform float uContrast;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 fragColor;
float Hash(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
float Noise(vec3 p) {
  vec3 i = floor(p);
  vec3 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  float a = mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y);
  float b = mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y);
  return mix(a, b, f.z);
}
float SurfaceDetail(vec3 n) {
  float shade = 1.0 + (Noise(vWorldPos * 0.7) * 0.6 + Noise(vWorldPos * 2.9) * 0.4 - 0.5) * 0.2;
  float upright = 1.0 - abs(n.y);
  if (uBands > 0.0 && upright > 0.5) {
    float b = fract(vWorldPos.y / uBands);
    shade *= 1.0 - 0.16 * (1.0 - smoothstep(0.0, 0.05, b)) + 0.05 * step(0.5, b);
  }
  if (uGrid > 0.0 && upright < 0.5) {
    vec2 g = abs(fract(vWorldPos.xz / uGrid + 0.5) - 0.5) * uGrid;
    shade *= 1.0 - 0.14 * (1.0 - smoothstep(0.03, 0.08, min(g.x, g.y)));
  }
  if (uEdge > 0.0) {
    // The distance to the face's nearest edge, along the two axes that lie in the face.
    vec3 toEdge = vHalf - abs(vLocal);
    vec3 inFace = step(abs(vLocalNormal), vec3(0.5));
    vec3 d = mix(vec3(1e4), toEdge, inFace);
    float e = min(d.x, min(d.y, d.z));
    shade *= 1.0 - 0.28 * (1.0 - smoothstep(0.0, uEdge, e));
  }
  return mix(1.0, shade, uDetail);
}
void main() {
  vec3 base = uColor.rgb * vTint.rgb;
  if (uDetail > 0.0) base *= SurfaceDetail(normalize(vNormal));
  vec3 color = base;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uEye - vWorldPos);
    float halfLambert = dot(n, uToLight) * 0.5 + 0.5;
    float edge = uShadowOffset * 0.7;
    float soft = max(uShadowSoftness * 0.15, 0.001);
    float ramp = smoothstep(edge - soft, edge + soft, halfLambert);
    float lit = mix(1.0, ramp, uContrast);
    vec3 shadowSide = base * uShadowColor.rgb * (uAmbient + vec3(0.12));
    vec3 litSide = base * (uLightColor * 0.75 + uAmbient * 0.4) * (0.9 + 0.1 * halfLambert);
    color = mix(shadowSide, litSide, lit);
    float fresnel = 1.0 - max(dot(n, v), 0.0);
    float rimEdge = (1.0 - uRimOffset) * 3.5;
    float rim = smoothstep(rimEdge - 0.05, rimEdge + 0.05, fresnel);
    // The rim lights the side turned from the light (a flat lit floor would glow at a distance
    // otherwise); with the contrast down it lights everything, which is the evolve flash.
    float rimMask = mix(1.0, 1.0 - ramp * 0.85, uContrast);
    color += uRimColor.rgb * rim * uRimStrength * rimMask;
    color += uEmission.rgb;
  }
  float d = length(uEye - vWorldPos);
  float fog = uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  color = mix(color, uFogColor, fog * fog * (3.0 - 2.0 * fog));
  fragColor = vec4(color, uColor.a * vTint.a);
}
)";

// One triangle over the whole target at the far plane; the fragment finds its view direction.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel's far-plane point, divides by w and subtracts the eye to get a unit view
// direction, whose y runs from -1 straight down to 1 straight up. Exponents below 1 make the
// colour leave the horizon quickly: at y = 0.1 it is already about 28% of the way to uTop, and at
// y = -0.1 about 40% of the way to uBottom. The negation below the horizon matters because pow is
// undefined for a negative base. The sun is a tight disc plus a wide glow: ten degrees off centre
// the first power has dropped to about 0.01, the second only to 0.83.
const char* const kSkyFragment = R"(
precision mediump float;
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uToLight;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uEye);
  float t = dir.y;
  vec3 color = t > 0.0 ? mix(uHorizon, uTop, pow(t, 0.55)) : mix(uHorizon, uBottom, pow(-t, 0.4));
  float sun = max(dot(dir, uToLight), 0.0);
  color += uLightColor * (pow(sun, 300.0) * 0.8 + pow(sun, 12.0) * 0.18);
  fragColor = vec4(color, 1.0);
}
)";

// Positions arrive already in world space, so there is no model matrix and quads from different
// objects can share one buffer and one draw. The position is also passed on unprojected, because
// the fragment stage measures fog distance from it. Location 1 is a texture coordinate here but a
// normal in the mesh shader, so the two need separate vertex layouts.
const char* const kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorldPos;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorldPos = aPosition;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Fog grows with distance from the eye between uFog.x and uFog.y, is eased at both ends, and is
// switched off by uFog.z = 0. With start 10 and end 50, a point 20 away gives 0.25, eased to about
// 0.16 of the fog colour. The max keeps the division defined when start and end are equal. Only
// rgb is fogged; alpha passes through, so a faded quad stays faded at a distance. Change this
// together with the copy in kToonFragment, or quads and meshes at the same depth will no longer
// match.
const char* const kQuadFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorldPos;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  float d = length(uEye - vWorldPos);
  float fog = uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(c.rgb, uFogColor, fog * fog * (3.0 - 2.0 * fog)), c.a);
}
)";

// Pixels from the top-left, y down.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform float uFlipV;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = vec2(aUv.x, mix(aUv.y, 1.0 - aUv.y, uFlipV));
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Multiplies texture by vertex colour, alpha included, with no light or fog. Any mirroring has
// already happened in kUiVertex, where uFlipV = 1 turns v = 0.25 into 0.75 and 0 leaves it alone.
// That stage also maps pixels to clip space: on an 800x600 screen, pixel (200, 150) lands at
// (-0.5, 0.5).
const char* const kUiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace rs::gl::shaders
