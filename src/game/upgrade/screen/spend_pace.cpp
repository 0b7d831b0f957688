#include "game/upgrade/screen/spend_pace.h"

#include <algorithm>
#include <cmath>

namespace game {

int64_t SpendPace::CoinsOwed(double seconds, int64_t price, int32_t scale) const {
  const double t = std::max(0.0, seconds);
  // The rate climbs in a straight line to its top, then holds: the area under it.
  const double climb = rateGrowth > 0.0f ? std::max(0.0, static_cast<double>(topRate - startRate) / rateGrowth) : 0.0;
  const double climbing = std::min(t, climb);
  double plain = startRate * climbing + 0.5 * rateGrowth * climbing * climbing;
  plain += std::max(0.0, t - climb) * std::max(startRate, topRate);
  double owed = plain * std::max(1, scale);
  if (fullHoldSeconds > 0.0f) {
    const double share = std::min(1.0, t / fullHoldSeconds);
    owed = std::max(owed, static_cast<double>(price) * share * share);
  }
  return static_cast<int64_t>(std::min(owed, static_cast<double>(std::max<int64_t>(0, price))));
}

}  // namespace game
