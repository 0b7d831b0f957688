#include "platform/random/random.h"

#include <algorithm>
#include <cmath>

namespace rs {
namespace {

// PCG32 (XSH-RR, O'Neill 2014) on a fixed stream; stream 54 is the one the reference
// implementation's demo uses, so our sequences can be checked against its published output.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = (54ULL << 1) | 1;

// Uniform in [-1, 1].
float Signed(Random& random) { return random.Value01() * 2.0f - 1.0f; }

}  // namespace

Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::Seed(uint32_t seed) {
  _state = 0;
  NextBits();
  _state += seed;
  NextBits();
}

uint32_t Random::NextBits() {
  uint64_t old = _state;
  _state = old * kMultiplier + kIncrement;
  auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::BitsToUnit(uint32_t bits) {
  // 24 bits fit a float exactly, and the division is correctly rounded everywhere.
  return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float low = std::min(min, max);
  float high = std::max(min, max);
  float t = Value01();
  // Weighted this way both ends come out exact and a range as wide as the floats cannot overflow;
  // the clamp catches the last bit of rounding.
  return std::clamp(low * (1.0f - t) + high * t, low, high);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  // Lemire's multiply-and-reject: the few low products that would favour some values are redrawn.
  uint64_t product = static_cast<uint64_t>(NextBits()) * span;
  auto low = static_cast<uint32_t>(product);
  if (low < span) {
    uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<uint64_t>(NextBits()) * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(min + static_cast<int64_t>(product >> 32));
}

// Points are drawn in the square (cube) around the disc (ball) until one falls inside: uniform,
// and built from exact operations only, unlike recipes using sine and cosine, whose last bits
// differ between maths libraries.
glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    glm::vec2 point(Signed(*this), Signed(*this));
    if (point.x * point.x + point.y * point.y <= 1.0f) return point;
  }
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    glm::vec3 point(Signed(*this), Signed(*this), Signed(*this));
    if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    glm::vec3 point = InsideUnitSphere();
    float lengthSquared = point.x * point.x + point.y * point.y + point.z * point.z;
    // Points very near the centre would magnify rounding into a biased direction.
    if (lengthSquared >= 1e-4f) return point / std::sqrt(lengthSquared);
  }
}

}  // namespace rs
