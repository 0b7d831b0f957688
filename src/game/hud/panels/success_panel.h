#pragma once
// The panel shown when a level is won: the mission number and the button to the next level.
// Hidden from its creation until OnLevelSucceed.
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace game {

class GameData;
class GameSignals;

class SuccessPanel : public rs::Component {
 public:
  rs::Ref<rs::ui::CanvasGroup> canvasGroup;
  rs::Ref<rs::ui::Text> levelText;

  // Bound to the panel's next-level button.
  void OnNextButtonClick();

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnLevelSucceed();

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<GameData> _gameData;
};

}  // namespace game
