#pragma once
// What the game shows the player in answer to an action, counted by headless runs.
#include "game/content/reading/enum_names.h"

namespace game {

enum class FeedbackKind : int32_t {
  HitMarker = 0,
  DamageNumber,
  HeadShotCallout,
  ImpactBurst,
  KillShake,
  CoinTick,
  WinCelebration,
};

// The report's keys.
template <>
struct EnumNames<FeedbackKind> {
  static constexpr std::string_view type = "FeedbackKind";
  static constexpr std::array<std::string_view, 7> names = {
      "hitMarkers", "damageNumbers", "headShotCallouts", "impactBursts", "killShakes", "coinTicks", "winCelebrations"};
};

}  // namespace game
