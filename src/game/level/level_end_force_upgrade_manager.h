#pragma once
// At the end of a won level, opens the upgrade screen for as long as something is affordable,
// before the level is reported as won. Until the upgrade screen exists the forced upgrade is
// over at once.
#include <functional>

#include "platform/core/scene_object.h"

namespace game {

class LevelEndForceUpgradeManager : public rs::Component {
 public:
  // Calls onCompleted exactly once.
  void StartForceUpgradeRoutine(std::function<void()> onCompleted);

 private:
  std::function<void()> _completedCallback;
};

}  // namespace game
