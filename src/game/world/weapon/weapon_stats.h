#pragma once
// How a weapon fires: cadence, magazine, reload and recoil. Authored per weapon in
// content/templates/weapons.json (the members start at zero); the magazine and launcher sizes
// are overwritten by the fitted parts.
#include <glm/vec3.hpp>

#include <cstdint>

#include "game/content/config/weapon_stat_ranges.h"
#include "game/content/tables/tuning_table.h"
#include "platform/tween/ease.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_WEAPON_STATS_TUNING(ROW)                                             \
  /* game seconds between two shots */                                            \
  ROW(float, fireCooldown, 0.0f, Tuned(Between(0, 60)))                           \
  ROW(int32_t, baseMagazineCapacity, 0, Tuned(kMagazineCapacityRange))            \
  /* rockets per magazine; 0 means no launcher */                                 \
  ROW(int32_t, launcherCapacity, 0, Tuned(kLauncherCapacityRange))                \
  ROW(float, reloadTime, 0.0f, Tuned(Between(0, 60)))                             \
  ROW(float, boltActionCockTime, 0.0f, Tuned(Between(0, 60)))                     \
  ROW(glm::vec3, directionalKnockBack, glm::vec3(0.0f), Tuned(Between(-10, 10)))  \
  ROW(float, directionalKnockBackDuration, 0.0f, Tuned(Between(0, 10)))           \
  ROW(int32_t, directionalKnockBackVibrato, 0, Tuned(Between(0, 100)))            \
  ROW(float, directionalKnockBackElasticity, 0.0f, Tuned(Between(0, 1)))          \
  /* an absolute local rotation, in degrees */                                    \
  ROW(glm::vec3, rotationalKnockBack, glm::vec3(0.0f), Tuned(Between(-360, 360))) \
  ROW(float, rotationalKnockBackDuration, 0.0f, Tuned(Between(0, 10)))            \
  ROW(float, rotationalRecoveryDuration, 0.0f, Tuned(Between(0, 10)))

struct WeaponStats {
  GAME_WEAPON_STATS_TUNING(GAME_TUNING_MEMBER)
  bool isBoltAction = false;  // cycles its bolt after every shot that leaves rounds in the magazine
  bool isAutomatic = false;   // a held finger keeps firing

  rs::tween::Ease directionalKnockBackEase = rs::tween::Ease::OutQuad;
  rs::tween::Ease rotationalKnockBackEase = rs::tween::Ease::OutQuad;
  rs::tween::Ease rotationalRecoveryEase = rs::tween::Ease::OutQuad;

  // Shots in one magazine, rockets included.
  int32_t magazineCapacity() const { return baseMagazineCapacity + launcherCapacity; }
  // Every k-th shot after the first is a rocket: 6 bullets and 2 rockets give 3, so shots 4
  // and 7 are rockets; 0 without a launcher.
  int32_t rocketAmmoInterval() const {
    if (launcherCapacity == 0) return 0;
    return static_cast<int32_t>(static_cast<float>(launcherCapacity + baseMagazineCapacity - 1) /
                                static_cast<float>(launcherCapacity));
  }
};

}  // namespace game
