#pragma once
// How fast a held slot pours money: the coins a hold owes after some seconds of spending, as a
// function of time alone, so a slow phone's few long frames pour as much as a fast one's many
// short ones. The pace starts at `startRate` coins a second and grows by `rateGrowth` each
// second up to `topRate`; and whatever the price, the hold owes all of it once
// `fullHoldSeconds` have passed (the price's share grows with the square of the time, so a dear
// purchase starts gently too). The numbers come from templates/hud.json.
#include <cstdint>

namespace game {

struct SpendPace {
  float startRate = 0.0f;        // coins a second when spending begins
  float rateGrowth = 0.0f;       // coins a second, per second of holding
  float topRate = 0.0f;          // coins a second at most, before the price's share
  float fullHoldSeconds = 0.0f;  // the longest any purchase takes to pay; 0: no bound

  // The coins owed after `seconds` of spending towards `price`, `scale` times the plain pace
  // (an evolve pours its steps five coins at a time). Never more than the price.
  int64_t CoinsOwed(double seconds, int64_t price, int32_t scale) const;
};

}  // namespace game
