#pragma once
// A path through control points: a centripetal Catmull-Rom curve (no cusps or loops inside a
// segment, however unevenly the points are spaced). Positions along it are by arc length:
// EvaluatePosition(0.5) is half the length along the path, not half the segments. The curve
// is fixed in world space when built; the arc-length table is built once then.
//
// Repeated neighbouring points count once. With no points every query gives the origin; with
// one point, that point; the length is then 0 and the tangent the zero vector.
#include <glm/glm.hpp>

#include <vector>

namespace rs {

class Transform;

class SplinePath {
 public:
  SplinePath() = default;
  // Control points in world space.
  explicit SplinePath(const std::vector<glm::vec3>& worldPoints);
  // Control points in the local space of `space` (world space when null).
  SplinePath(const std::vector<glm::vec3>& localPoints, const Transform* space);

  float Length() const { return _length; }
  // The point at normalised position t (0 = start, 1 = end) by arc length; t is clamped.
  glm::vec3 EvaluatePosition(float t) const;
  // The point `distance` world units along the path, clamped to [0, Length()].
  glm::vec3 PointAtDistance(float distance) const;
  // The unit direction of travel at normalised position t; zero for a path of no length.
  glm::vec3 EvaluateTangent(float t) const;
  glm::vec3 TangentAtDistance(float distance) const;
  // The control points in world space, repeated neighbours removed.
  const std::vector<glm::vec3>& Points() const { return _points; }

 private:
  // One segment as a cubic in u in [0, 1]: ((a u + b) u + c) u + d.
  struct Segment {
    glm::vec3 a, b, c, d;
  };
  struct Location {
    size_t segment;
    float u;
  };

  void Build();
  Location Locate(float distance) const;
  glm::vec3 At(Location where) const;

  std::vector<glm::vec3> _points;
  std::vector<Segment> _segments;
  std::vector<float> _table;  // arc length at every sample, kSamples per segment plus the end
  float _length = 0.0f;
};

}  // namespace rs
