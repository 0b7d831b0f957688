#include "platform/spline/spline_path.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace rs {
namespace {

constexpr size_t kSamples = 256;     // arc-length samples per segment
constexpr float kSamePoint = 1e-6f;  // neighbours closer than this count as one point

// The knot spacing of a centripetal curve: the square root of the distance.
float Knot(const glm::vec3& a, const glm::vec3& b) { return std::sqrt(glm::length(b - a)); }

float SafeT(float t) { return t > 0.0f ? std::min(t, 1.0f) : 0.0f; }  // also NaN

}  // namespace

SplinePath::SplinePath(const std::vector<glm::vec3>& worldPoints) : SplinePath(worldPoints, nullptr) {}

SplinePath::SplinePath(const std::vector<glm::vec3>& localPoints, const Transform* space) {
  for (const glm::vec3& local : localPoints) {
    const glm::vec3 p = space ? space->TransformPoint(local) : local;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
    if (_points.empty() || glm::length(p - _points.back()) > kSamePoint) _points.push_back(p);
  }
  Build();
}

void SplinePath::Build() {
  if (_points.size() < 2) return;
  const size_t n = _points.size();
  // Mirrored end points let the first and last segments start and end like the others.
  auto point = [&](ptrdiff_t i) -> glm::vec3 {
    if (i < 0) return 2.0f * _points[0] - _points[1];
    if (i >= static_cast<ptrdiff_t>(n)) return 2.0f * _points[n - 1] - _points[n - 2];
    return _points[static_cast<size_t>(i)];
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const auto k = static_cast<ptrdiff_t>(i);
    const glm::vec3 p0 = point(k - 1), p1 = point(k), p2 = point(k + 1), p3 = point(k + 2);
    const float t01 = Knot(p0, p1), t12 = Knot(p1, p2), t23 = Knot(p2, p3);
    // Tangents of the non-uniform curve, scaled to the segment's knot interval (every spacing
    // is positive: neighbours are distinct, and so are the mirrored ends).
    const glm::vec3 m1 = ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12) + (p2 - p1) / t12) * t12;
    const glm::vec3 m2 = ((p2 - p1) / t12 - (p3 - p1) / (t12 + t23) + (p3 - p2) / t23) * t12;
    // Hermite form to power form.
    _segments.push_back({2.0f * p1 - 2.0f * p2 + m1 + m2, -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2, m1, p1});
  }
  _table.reserve(_segments.size() * kSamples + 1);
  _table.push_back(0.0f);
  glm::vec3 previous = _points[0];
  for (size_t s = 0; s < _segments.size(); ++s) {
    for (size_t i = 1; i <= kSamples; ++i) {
      const glm::vec3 p = At({s, static_cast<float>(i) / kSamples});
      _length += glm::length(p - previous);
      _table.push_back(_length);
      previous = p;
    }
  }
}

glm::vec3 SplinePath::At(Location where) const {
  const Segment& s = _segments[where.segment];
  const float u = where.u;
  return ((s.a * u + s.b) * u + s.c) * u + s.d;
}

SplinePath::Location SplinePath::Locate(float distance) const {
  const float d = distance > 0.0f ? std::min(distance, _length) : 0.0f;
  // The first sample at or past d, then linear in u between it and the one before.
  const auto it = std::lower_bound(_table.begin() + 1, _table.end(), d);
  const size_t hi = std::min(static_cast<size_t>(it - _table.begin()), _table.size() - 1);
  const size_t lo = hi - 1;
  const float span = _table[hi] - _table[lo];
  const float f = span > 0.0f ? (d - _table[lo]) / span : 0.0f;
  const size_t segment = lo / kSamples;
  const float u = (static_cast<float>(lo % kSamples) + f) / kSamples;
  return {segment, u};
}

glm::vec3 SplinePath::PointAtDistance(float distance) const {
  if (_segments.empty()) return _points.empty() ? glm::vec3(0.0f) : _points[0];
  return At(Locate(distance));
}

glm::vec3 SplinePath::EvaluatePosition(float t) const { return PointAtDistance(SafeT(t) * _length); }

glm::vec3 SplinePath::TangentAtDistance(float distance) const {
  if (_segments.empty() || _length <= 0.0f) return glm::vec3(0.0f);
  const Location where = Locate(distance);
  const Segment& s = _segments[where.segment];
  const float u = where.u;
  const glm::vec3 derivative = (3.0f * s.a * u + 2.0f * s.b) * u + s.c;
  const float size = glm::length(derivative);
  if (size > 1e-12f) return derivative / size;
  // A momentary stop on the curve: fall back to the direction of the segment.
  const glm::vec3 chord = At({where.segment, 1.0f}) - s.d;
  return glm::length(chord) > 0.0f ? glm::normalize(chord) : glm::vec3(0.0f);
}

glm::vec3 SplinePath::EvaluateTangent(float t) const { return TangentAtDistance(SafeT(t) * _length); }

}  // namespace rs
