/*
 * Pins the generator down by exact outputs for known seeds, then by statistics over many draws:
 * bounds, evenness and the shapes points come from. The tests that draw build their own generators
 * from fixed seeds, so a run repeats exactly and no test depends on another's draws. Bounds inside
 * the sampling loops use ASSERT, which leaves the test at the first bad value, while the totals
 * gathered there are judged after the loop.
 */
#include "platform/random/random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cfloat>
#include <climits>
#include <map>
#include <vector>

namespace {

using rs::Random;

constexpr int kSamples = 100000;

TEST(Random, FollowsTheReferenceSequenceAndRepeatsPerSeed) {
  // The reference PCG32 demo's first outputs for seed 42 on stream 54.
  Random random(42);
  for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
    EXPECT_EQ(random.NextBits(), expected);

  // Braced initialisers run left to right, so two generators in the same state make the same draws
  // in the same order.
  auto draw = [](Random& r) {
    return std::vector<float>{r.Value01(),
                              r.Range(-3.0f, 3.0f),
                              static_cast<float>(r.Range(0, 100)),
                              r.InsideUnitCircle().x,
                              r.InsideUnitSphere().y,
                              r.OnUnitSphere().z};
  };
  Random a(7), b(99);
  std::vector<float> first = draw(a);
  EXPECT_NE(draw(b), first);
  // b has already drawn with seed 99, so a match needs Seed to replace all that is left of that
  // state.
  b.Seed(7);
  EXPECT_EQ(draw(b), first);
}

TEST(Random, FloatMappingCoversTheClosedUnitRange) {
  EXPECT_EQ(Random::BitsToUnit(0u), 0.0f);
  EXPECT_EQ(Random::BitsToUnit(0xffu), 0.0f);
  EXPECT_EQ(Random::BitsToUnit(0xffffffffu), 1.0f);
  // The low eight bits are dropped: 0x80000000 >> 8 is 8388608. Dividing by 2^24 - 1 rather than
  // 2^24 is what lets the largest input reach exactly 1.
  EXPECT_EQ(Random::BitsToUnit(0x80000000u), 8388608.0f / 16777215.0f);
}

TEST(Random, FloatRangesStayInsideAndReachBothEnds) {
  struct Case {
    float min, max;
  };
  for (Case c : {Case{2.0f, 5.0f}, Case{5.0f, 2.0f}, Case{-1e-6f, 1e-6f}, Case{-FLT_MAX, FLT_MAX}, Case{4.0f, 4.0f}}) {
    SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
    float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
    Random random(1);
    // Each starts at the opposite end, so the first draw replaces it.
    float seenLow = high, seenHigh = low;
    double sum = 0;
    for (int i = 0; i < kSamples; ++i) {
      float value = random.Range(c.min, c.max);
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
      seenLow = std::min(seenLow, value);
      seenHigh = std::max(seenHigh, value);
      sum += double(value) / kSamples;
    }
    // The bounds alone check the empty and the widest (infinite width) ranges.
    float width = high - low;
    if (std::isfinite(width) && width > 0) {
      // For 2 .. 5 some draw must come within 0.003 of each end, which 100000 even draws miss with
      // a chance of about e^-100.
      EXPECT_LE(seenLow - low, width * 1e-3f);
      EXPECT_LE(high - seenHigh, width * 1e-3f);
      EXPECT_NEAR(sum, (double(low) + high) / 2, width * 0.01);
    }
  }
}

TEST(Random, IntRangesAreHalfOpenAndEven) {
  Random random(3);
  std::map<int, int> counts;
  for (int i = 0; i < kSamples; ++i) ++counts[random.Range(-2, 3)];
  ASSERT_EQ(counts.size(), 5u);
  EXPECT_EQ(counts.begin()->first, -2);
  EXPECT_EQ(counts.rbegin()->first, 2);
  // Five values share 100000 draws: 20000 each, give or take 2000.
  for (auto [value, count] : counts) EXPECT_NEAR(count, kSamples / 5, kSamples / 50) << value;

  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(random.Range(5, -5), 5);
  for (int i = 0; i < 1000; ++i) {
    // This width, 2^32 - 1, does not fit in an int.
    int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

// Inside points must fill the shape evenly: a quarter of a disc's area (an eighth of a ball's
// volume) lies within half the radius. A sampler that picks the radius uniformly fails this.
TEST(Random, PointsFillTheUnitDiscAndBallEvenlyAndDirectionsHaveLengthOne) {
  Random random(11);
  int discInner = 0, ballInner = 0;
  glm::vec2 discMean(0);
  glm::vec3 ballMean(0), directionMean(0);
  for (int i = 0; i < kSamples; ++i) {
    glm::vec2 disc = random.InsideUnitCircle();
    glm::vec3 ball = random.InsideUnitSphere();
    glm::vec3 direction = random.OnUnitSphere();
    ASSERT_LE(glm::length(disc), 1.0f);
    ASSERT_LE(glm::length(ball), 1.0f);
    ASSERT_NEAR(glm::length(direction), 1.0f, 1e-6f);
    discInner += glm::length(disc) < 0.5f;
    ballInner += glm::length(ball) < 0.5f;
    discMean += disc / float(kSamples);
    ballMean += ball / float(kSamples);
    directionMean += direction / float(kSamples);
  }
  EXPECT_NEAR(discInner / double(kSamples), 0.25, 0.01);
  EXPECT_NEAR(ballInner / double(kSamples), 0.125, 0.01);
  // The radius counts cannot see a lopsided sampler; a mean away from the origin can.
  EXPECT_LT(glm::length(discMean), 0.01f);
  EXPECT_LT(glm::length(ballMean), 0.01f);
  EXPECT_LT(glm::length(directionMean), 0.01f);
}

}  // namespace
