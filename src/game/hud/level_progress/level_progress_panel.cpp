/*
 * Keeps the row of stage markers in step with the level's signals. A level start rebuilds the row,
 * shows the pill if there are any markers and queues a refresh; a stage success only queues a
 * refresh, and a level success completes the markers at once. Each refresh repaints the whole row
 * from the level root's current stage index, so it does not depend on what the markers showed
 * before.
 */
#include "game/hud/level_progress/level_progress_panel.h"

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/flow/levels/level_root.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/log/check.h"

namespace game {

using UI::LevelProgress::ProgressUI;

void LevelProgressPanel::Inject(rs::di::Resolver& resolver) {
  SignalListener::Inject(resolver);
  _levelRoot = resolver.Resolve<LevelRoot>();
  _gameData = resolver.Resolve<GameData>();
}

void LevelProgressPanel::Listen(GameSignals& signals, bool on) {
  signals.OnLevelStarted.Link(on, this, &LevelProgressPanel::OnLevelStarted);
  signals.OnStageSucceed.Link(on, this, &LevelProgressPanel::OnStageSucceed);
  signals.OnLevelSucceed.Link(on, this, &LevelProgressPanel::OnLevelSucceed);
}

void LevelProgressPanel::Start() {
  // currentLevel counts from 0, so level 0 reads "MISSION 1".
  if (rs::ui::Text* text = levelText.Get(); text && _gameData)
    text->SetText("MISSION " + std::to_string(_gameData->currentLevel + 1));
  if (rs::SceneObject* pill = backdrop.Get()) pill->SetActive(!_progress.empty());
}

// The markers come first, because the pill's visibility is read from the list they fill.
void LevelProgressPanel::OnLevelStarted() {
  BuildMarkers();
  if (rs::SceneObject* pill = backdrop.Get()) pill->SetActive(!_progress.empty());
  UpdateProgress();
}

void LevelProgressPanel::BuildMarkers() {
  for (const auto& marker : _progress)
    if (ProgressUI* ui = marker.Get()) GetWorld().Destroy(ui->Object());
  _progress.clear();
  const LevelRoot* levelRoot = _levelRoot.Get();
  if (!levelRoot) return;
  for (int i = 0; i < levelRoot->stageCount(); ++i) {
    rs::SceneObject* spawned = GetWorld().Spawn(pfProgress, progressRoot.Get());
    if (!spawned) return;  // the unknown template is already logged
    ProgressUI* ui = spawned->GetComponentInChildren<ProgressUI>(/*includeInactive=*/true);
    RS_CHECK(ui, "Template \"{}\" has no ProgressUI for the level progress bar", pfProgress);
    // The spawned object is destroyed here because the next build cleans up only listed markers;
    // those already made stay listed.
    if (!ui) {
      GetWorld().Destroy(*spawned);
      return;
    }
    _progress.emplace_back(ui);
  }
}

void LevelProgressPanel::UpdateProgress() { StartRoutine(Refresh()); }

rs::Routine LevelProgressPanel::Refresh() {
  co_await rs::NextFrame();
  const LevelRoot* levelRoot = _levelRoot.Get();
  if (!levelRoot) co_return;
  // Read after the wait, to pick up a stage change made in the meantime: with 3 stages and index 1
  // the markers become completed, current, disabled.
  const int current = levelRoot->currentStageIndex;
  for (size_t k = 0; k < _progress.size(); ++k) {
    ProgressUI* marker = _progress[k].Get();
    if (!marker) continue;
    const int index = static_cast<int>(k);
    if (index < current)
      marker->SetCompleted();
    else if (index == current)
      marker->SetCurrent();
    else
      marker->SetDisabled();
  }
}

void LevelProgressPanel::OnLevelSucceed() {
  for (const auto& marker : _progress)
    if (ProgressUI* ui = marker.Get()) ui->SetCompleted();
}

}  // namespace game
