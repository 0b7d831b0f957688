/*
 * Checks the easing curves in three ways: rules that hold for each curve listed in `kAll`, a table
 * of single known values, and the shared default that can be changed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/ease.h"

namespace rs::tween {
namespace {

constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndStaysFinite) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    for (int i = 1; i < 100; ++i) {
      const float v = Evaluate(ease, static_cast<float>(i) / 100.0f);
      EXPECT_TRUE(std::isfinite(v));
      // The limits are wider than 0 to 1 because back and elastic curves overshoot: at 0.5 InBack
      // gives -0.0877 and OutElastic 1.0156.
      EXPECT_GT(v, -0.5f);
      EXPECT_LT(v, 1.5f);
    }
    // An in-out curve is symmetric about its middle.
    const float low = Evaluate(ease, 0.3f), high = Evaluate(ease, 0.7f);
    // Relies on the enum's numbering: Linear 0, then triples of in, out and in-out. InOutSine is
    // 3, and (3 - 1) % 3 is 2. Linear gives -1 and needs its own test.
    if (ease == Ease::Linear || (static_cast<int>(ease) - 1) % 3 == 2) {
      EXPECT_NEAR(low + high, 1.0f, 1e-5f);
    }
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float p;
    float expected;
  };
  // In-out curves are sampled at 0.25, as their symmetry puts each at 0.5 in the middle: InOutQuad
  // gives 2 * 0.25 * 0.25 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.p), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

TEST(Ease, TheDefaultIsOutQuadAndSettable) {
  EXPECT_EQ(DefaultEase(), Ease::OutQuad);
  SetDefaultEase(Ease::Linear);
  EXPECT_EQ(DefaultEase(), Ease::Linear);
  // The default is shared state, so it is put back for tests that run later in the same process.
  SetDefaultEase(Ease::OutQuad);
}

}  // namespace
}  // namespace rs::tween
