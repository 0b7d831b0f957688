/*
 * Checks a smooth path through control points that is addressed by arc length: t from 0 to 1 is a
 * share of the length, while `PointAtDistance` takes the distance itself. Straight paths have
 * exact answers to compare with; on a bent one the tests walk in small steps and hold the path's
 * own answers against each other. The remaining cases cover points given in a transform's local
 * space and input that has no usable shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/world.h"
#include "platform/spline/spline_path.h"

namespace rs {
namespace {

// Compares by distance, not by component. A NaN also fails, since it is within no tolerance.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::length(a - b), 0.0f, tolerance)
      << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

const std::vector<glm::vec3> kCurve = {{0, 0, 0}, {4, 1, -2}, {5, 3, -8}, {-2, 2, -12}, {-3, 0, -4}};

TEST(SplinePath, AStraightPathHasItsExactLengthAndEvenPositions) {
  struct Case {
    const char* name;
    std::vector<glm::vec3> points;
    float length;
  };
  const Case cases[] = {
      {"two points", {{0, 0, 0}, {10, 0, 0}}, 10.0f},
      {"unevenly spaced", {{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {10, 0, 0}}, 10.0f},
      // A short step between long ones: a uniform curve would run past 10 and back here.
      {"short step between long ones", {{0, 0, 0}, {9, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 20.0f},
      {"a repeated point", {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {10, 0, 0}}, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SplinePath path(c.points);
    EXPECT_NEAR(path.Length(), c.length, 1e-4f * c.length);
    // For points at 0, 1, 7 and 10, t 0.35 must give x 3.5; spreading t evenly over the three
    // segments would land near 1.3.
    for (float t : {0.0f, 0.35f, 0.5f, 0.9f, 1.0f}) ExpectNear(path.EvaluatePosition(t), {c.length * t, 0, 0});
    ExpectNear(path.EvaluateTangent(0.6f), {1, 0, 0});
  }
}

TEST(SplinePath, PointsByDistanceLieOnThePathAtTheirArcLength) {
  const SplinePath path(kCurve);
  const float length = path.Length();
  float chords = 0.0f;
  for (size_t i = 0; i + 1 < kCurve.size(); ++i) chords += glm::length(kCurve[i + 1] - kCurve[i]);
  EXPECT_GT(length, chords);  // the curve bends, so it is longer than the polygon

  // Equal steps of distance are equal steps along the curve.
  constexpr int kSteps = 2000;
  const float step = length / kSteps;
  float walked = 0.0f;
  for (int i = 0; i < kSteps; ++i) {
    const float d = step * static_cast<float>(i);
    // A chord this short is nearly as long as the arc it spans, so chords of one size show that
    // distance advances evenly, even past unevenly spaced control points.
    const float chord = glm::length(path.PointAtDistance(d + step) - path.PointAtDistance(d));
    EXPECT_NEAR(chord, step, step * 0.01f) << "at " << d;
    walked += chord;
  }
  EXPECT_NEAR(walked, length, length * 1e-3f);

  // The curve passes through every control point, the ends at 0 and 1.
  ExpectNear(path.EvaluatePosition(0.0f), kCurve.front());
  ExpectNear(path.EvaluatePosition(1.0f), kCurve.back());
  for (const glm::vec3& p : kCurve) {
    float nearest = std::numeric_limits<float>::max();
    // Samples lie one step apart, so a control point on the curve is about half a step at most
    // from the nearest one.
    for (int i = 0; i <= kSteps; ++i) nearest = std::min(nearest, glm::length(path.PointAtDistance(step * i) - p));
    EXPECT_LT(nearest, step);
  }
  for (float t : {0.1f, 0.42f, 0.77f}) ExpectNear(path.EvaluatePosition(t), path.PointAtDistance(t * length));
}

TEST(SplinePath, TangentFollowsTheDirectionOfTravel) {
  const SplinePath path(kCurve);
  for (float t : {0.05f, 0.3f, 0.6f, 0.95f}) {
    const float d = t * path.Length();
    // A central difference over 0.02 units stands for the true direction. The t values keep away
    // from the ends, where clamping would shorten it.
    const glm::vec3 ahead = glm::normalize(path.PointAtDistance(d + 0.01f) - path.PointAtDistance(d - 0.01f));
    ExpectNear(path.EvaluateTangent(t), ahead, 1e-2f);
    EXPECT_NEAR(glm::length(path.EvaluateTangent(t)), 1.0f, 1e-5f);
  }
}

TEST(SplinePath, LocalPointsAreTakenToWorldSpaceThroughTheirTransform) {
  World world;
  Transform& space = world.CreateObject("path").GetTransform();
  space.SetPositionAndRotation({5, 0, 2}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  const SplinePath path({{0, 0, 0}, {0, 0, -4}}, &space);
  ExpectNear(path.EvaluatePosition(0.0f), {5, 0, 2});
  // The end (0, 0, -4) turned 90 degrees about y is (-4, 0, 0); moved by (5, 0, 2) it is (1, 0,
  // 2).
  ExpectNear(path.EvaluatePosition(1.0f), {1, 0, 2});  // local forward (-z) turned to world -x
  EXPECT_NEAR(path.Length(), 4.0f, 1e-4f);
}

TEST(SplinePath, DegenerateInputGivesFiniteAnswers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<glm::vec3> points;
    glm::vec3 position;
  };
  const Case cases[] = {
      {"no points", {}, {0, 0, 0}},
      {"one point", {{1, 2, 3}}, {1, 2, 3}},
      {"one point repeated", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {1, 2, 3}},
      {"a non-finite point is skipped", {{nan, 0, 0}, {4, 0, 0}}, {4, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SplinePath path(c.points);
    EXPECT_EQ(path.Length(), 0.0f);
    for (float t : {0.0f, 0.5f, 1.0f, -3.0f, nan}) {
      // Exact comparison also rules out NaN, which equals nothing. Without length there is no
      // direction, so the tangent must be zero; normalising a zero vector would give NaN.
      EXPECT_EQ(path.EvaluatePosition(t), c.position);
      EXPECT_EQ(path.EvaluateTangent(t), glm::vec3(0.0f));
    }
    EXPECT_EQ(path.PointAtDistance(nan), c.position);
  }
  // Out-of-range and NaN positions on a real path clamp to its ends.
  const SplinePath path(kCurve);
  ExpectNear(path.EvaluatePosition(-1.0f), kCurve.front());
  ExpectNear(path.EvaluatePosition(nan), kCurve.front());
  ExpectNear(path.PointAtDistance(1e9f), kCurve.back());
}

}  // namespace
}  // namespace rs
