/*
 * Polls the game data for a pending notice, fills and shows the banner, and hides it at a deadline
 * on the real clock. A negative deadline means that nothing is waiting to be hidden.
 */
#include "game/hud/panels/save_problem_notice.h"

#include "game/content/progress/game_data.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace game {

void SaveProblemNotice::Inject(rs::di::Resolver& resolver) { _gameData = resolver.Resolve<GameData>(); }

std::string SaveProblemNotice::Text(const std::string& cause) {
  return "PROGRESS CANNOT BE SAVED\n" + cause + "\nPlay on: your progress is kept until the game is closed.";
}

void SaveProblemNotice::Start() {
  if (rs::SceneObject* object = banner.Get()) object->SetActive(false);
}

void SaveProblemNotice::Update() {
  GameData* data = _gameData.Get();
  const double now = GetWorld().GetClock().RealTime();
  if (data && data->TakeSaveProblemNotice()) {
    if (rs::ui::Text* text = message.Get()) text->SetText(Text(data->SaveProblem()));
    if (rs::SceneObject* object = banner.Get()) object->SetActive(true);
    // A notice taken at 10.0 seconds hides at the first Update from 16.0 on; another one taken
    // meanwhile moves the deadline later.
    _hideTime = now + kShowSeconds;
  } else if (_hideTime >= 0.0 && now >= _hideTime) {
    if (rs::SceneObject* object = banner.Get()) object->SetActive(false);
    _hideTime = -1.0;
  }
}

}  // namespace game
