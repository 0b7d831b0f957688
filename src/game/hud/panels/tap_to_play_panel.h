#pragma once
// The panel that waits for the player's first touch. It arms itself one frame after the level
// scene starts (so the touch that opened the app does not count), points the crosshair at the
// first enemy, and the first press after that starts the level and removes the panel for good.
#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace rs {
class Camera;
}

namespace game {

class GameSignals;
class LevelRoot;

class TapToPlayPanel : public rs::Component {
 public:
  rs::Ref<rs::Transform> crossHair;

  void Inject(rs::di::Resolver& resolver) override;

  bool hasStartComplete() const { return _hasStartComplete; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool OnAButton(glm::vec2 pointer) const;
  rs::Routine ArmAfterOneFrame();
  void AimCrossHairAtFirstEnemy();

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<LevelRoot> _levelRoot;
  rs::Ref<rs::Camera> _mainCamera;
  bool _hasStartComplete = false;
};

}  // namespace game
