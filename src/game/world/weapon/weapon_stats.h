#pragma once
// How a weapon fires: cadence, magazine, reload and recoil. Authored per weapon in
// content/templates/weapons.json (the members start at zero); the magazine and launcher sizes
// are overwritten by the fitted parts.
#include <glm/vec3.hpp>

#include <cstdint>

#include "platform/tween/ease.h"

namespace game {

struct WeaponStats {
  bool isBoltAction = false;  // cycles its bolt after every shot that leaves rounds in the magazine
  bool isAutomatic = false;   // a held finger keeps firing
  float fireCooldown = 0.0f;  // game seconds between two shots
  int32_t baseMagazineCapacity = 0;
  int32_t launcherCapacity = 0;  // rockets per magazine; 0 means no launcher
  float reloadTime = 0.0f;
  float boltActionCockTime = 0.0f;

  glm::vec3 directionalKnockBack{0.0f};
  float directionalKnockBackDuration = 0.0f;
  int32_t directionalKnockBackVibrato = 0;
  float directionalKnockBackElasticity = 0.0f;
  rs::tween::Ease directionalKnockBackEase = rs::tween::Ease::OutQuad;
  glm::vec3 rotationalKnockBack{0.0f};  // an absolute local rotation, in degrees
  float rotationalKnockBackDuration = 0.0f;
  rs::tween::Ease rotationalKnockBackEase = rs::tween::Ease::OutQuad;
  float rotationalRecoveryDuration = 0.0f;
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
