#pragma once
// The id of a stage of a level, as analytics and the interstitial's source name it: level 0
// stage 0 is 1001, level 2 stage 1 is 3002.
namespace game {

constexpr int LevelId(int currentLevel, int currentStageIndex) {
  return currentLevel * 1000 + currentStageIndex + 1001;
}

}  // namespace game
