#pragma once
// Signed distances to the shapes the icons are built from (negative inside), in the icon's own
// units: -1..1 across the cell, y up.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace rs::ui::shapes {

inline float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// A box with rounded corners; `half` is half its size.
inline float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius = 0.0f) {
  const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A capsule: every point within `radius` of the segment a-b.
inline float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

inline float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const glm::vec2 e0 = b - a, e1 = c - b, e2 = a - c;
  const glm::vec2 v0 = p - a, v1 = p - b, v2 = p - c;
  auto edge = [](glm::vec2 v, glm::vec2 e) { return v - e * glm::clamp(glm::dot(v, e) / glm::dot(e, e), 0.0f, 1.0f); };
  const glm::vec2 pq0 = edge(v0, e0), pq1 = edge(v1, e1), pq2 = edge(v2, e2);
  const float s = e0.x * e2.y - e0.y * e2.x > 0.0f ? 1.0f : -1.0f;
  const glm::vec2 d = glm::min(glm::min(glm::vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                        glm::vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                               glm::vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -std::sqrt(d.x) * (d.y > 0.0f ? 1.0f : -1.0f);
}

inline float Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth) {
  return std::abs(glm::length(p - centre) - radius) - halfWidth;
}

// The classic heart, point down, about 1.6 units tall around the origin.
inline float Heart(glm::vec2 p) {
  p = glm::vec2(std::abs(p.x), p.y + 0.75f) / 1.5f;
  float d;
  if (p.y + p.x > 1.0f) {
    d = std::sqrt(glm::dot(p - glm::vec2(0.25f, 0.75f), p - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
  } else {
    const glm::vec2 a = p - glm::vec2(0.0f, 1.0f);
    const glm::vec2 b = p - 0.5f * std::max(p.x + p.y, 0.0f);
    d = std::sqrt(std::min(glm::dot(a, a), glm::dot(b, b))) * (p.x - p.y > 0.0f ? 1.0f : -1.0f);
  }
  return d * 1.5f;
}

// The point seen from a frame turned by `radians` about `centre`.
inline glm::vec2 Rotate(glm::vec2 p, float radians, glm::vec2 centre = glm::vec2(0.0f)) {
  const float c = std::cos(radians), s = std::sin(radians);
  const glm::vec2 d = p - centre;
  return centre + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float Intersect(float a, float b) { return std::max(a, b); }

}  // namespace rs::ui::shapes
