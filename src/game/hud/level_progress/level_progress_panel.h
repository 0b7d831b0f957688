#pragma once
// The level progress bar: the mission number and one marker per stage, built when the level
// starts and refreshed one frame after each stage succeeds (by then the level root has moved
// on to the next stage). A won level shows every marker completed.
#include <string>
#include <vector>

#include "game/content/signals/signal_listener.h"
#include "game/hud/level_progress/progress_ui.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace game {

class GameData;
class LevelRoot;

class LevelProgressPanel : public SignalListener {
 public:
  // Template of one marker (a ProgressUI).
  std::string pfProgress;
  // Parent of the markers; it lays them out.
  rs::Ref<rs::Transform> progressRoot;
  rs::Ref<rs::ui::Text> levelText;
  // The pill behind the markers: hidden until the markers exist, so the bar before the first
  // tap is the mission label alone rather than an empty dark pill.
  rs::Ref<rs::SceneObject> backdrop;

  // Starts the refresh routine.
  void UpdateProgress();

  const std::vector<rs::Ref<UI::LevelProgress::ProgressUI>>& progress() const { return _progress; }

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void Start() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnLevelStarted();
  void OnStageSucceed() { UpdateProgress(); }
  void OnLevelSucceed();
  void BuildMarkers();
  rs::Routine Refresh();

  std::vector<rs::Ref<UI::LevelProgress::ProgressUI>> _progress;
  rs::Ref<LevelRoot> _levelRoot;
  rs::Ref<GameData> _gameData;
};

}  // namespace game
