#pragma once
// The panel shown when a level is failed, with the button for another try. Hidden from its
// creation until OnLevelFailed.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"

namespace game {

class GameSignals;

class FailPanel : public rs::Component {
 public:
  rs::Ref<rs::ui::CanvasGroup> canvasGroup;

  // Bound to the panel's try-again button.
  void OnTryAgainButtonClick();

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnLevelFailed();

  rs::Ref<GameSignals> _gameSignals;
};

}  // namespace game
