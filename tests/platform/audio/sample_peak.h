#pragma once
// The loudest sample, as a magnitude, of samples [from, to) of a synthesised sound; a range past
// the end stops at it.
#include <algorithm>
#include <cmath>
#include <vector>

namespace rs::audio::test {

inline float Peak(const std::vector<float>& s, size_t from, size_t to) {
  float peak = 0.0f;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

}  // namespace rs::audio::test
