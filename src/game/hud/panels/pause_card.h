#pragma once
// The card shown while the game is paused (the window lost focus or was minimised, a browser
// tab was hidden): a dim backdrop over everything, "PAUSED" and "TAP TO RESUME". A tap anywhere
// resumes. Kept across scene loads, so every scene can be paused.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace game {

class PauseCard : public rs::Component {
 public:
  // Shown while the world is paused.
  rs::Ref<rs::SceneObject> card;

  void Resume();

 protected:
  void Update() override;
};

PauseCard& BuildPauseCard(rs::World& world);

}  // namespace game
