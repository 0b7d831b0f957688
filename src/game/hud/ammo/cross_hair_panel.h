#pragma once
// The crosshair under the finger: shown at full strength and sized by the scope level when the
// pointer goes down, follows it while held, and fades out over crossHairHideDuration seconds of
// game time after the release.
#include <vector>

#include "game/content/signals/signal_listener.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"

#include <glm/vec3.hpp>

namespace game {

class GameData;

class CrossHairPanel : public SignalListener {
 public:
  rs::Ref<rs::ui::CanvasGroup> crossHair;
  float crossHairHideDuration = 0.0f;  // from hud.json through the HUD; 0 never fades
  // Crosshair scale per saved SCOPE level (index = level).
  std::vector<float> gunLevelScales;

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void LateUpdate() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnFireRequestDown(glm::vec3 pointer);
  void OnFireRequestHolding(glm::vec3 pointer);
  void OnFireRequestUp(glm::vec3 pointer);
  void ShowAt(glm::vec3 pointer);
  float ScaleForScopeLevel();

  rs::Ref<GameData> _gameData;
  float _alphaReduceTimer = 0.0f;
  bool _reportedMissingScale = false;
};

}  // namespace game
