// The music follows the level: calm on the start screen, the fight loop in a fight, calm on the
// upgrade screen (the fight again when it closes mid-fight, not between fights) and at the end.
#include "game/composition/music_cues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/di/container.h"
#include "support/level_container.h"

namespace game {
namespace {

// A world holding the music cues and the level's container. `world` is declared before
// `container`, so the container is destroyed first, while its world still exists; `signals` is
// borrowed from the container and lasts no longer than it.
struct Scene {
  rs::World world;
  std::unique_ptr<rs::di::Container> container;
  GameSignals* signals = nullptr;

  Scene() {
    AddRuntimeSystems(world);
    // The cues and the container go in within one batch; the signals are resolved after it closes,
    // when both are in place.
    world.BeginBatch();
    world.CreateObject("Managers").AddComponent<MusicCues>();
    container = game::testing::BuildLevelContainer(world, {});
    world.EndBatch();
    signals = container->Resolve<GameSignals>();
  }
  const std::string& Music() { return world.System<rs::audio::AudioSystem>().Music(); }
};

TEST(MusicCues, TheMusicFollowsTheLevel) {
  using Step = std::function<void(GameSignals&)>;
  // `stage` captures this by reference and raises its address, so it has to outlive the steps.
  const StageEntities none;
  const Step stage = [&](GameSignals& s) { s.OnStageStarted.Raise(&none); };
  const Step won = [](GameSignals& s) { s.OnStageSucceed.Raise(); };
  const Step open = [](GameSignals& s) { s.OnWeaponUpgradePanelVisibile.Raise(); };
  const Step close = [](GameSignals& s) { s.OnWeaponUpgradePanelHidden.Raise(); };
  const Step levelWon = [](GameSignals& s) { s.OnLevelSucceed.Raise(); };
  const Step levelLost = [](GameSignals& s) { s.OnLevelFailed.Raise(); };
  const std::string_view fight = sound::kMusicFight, calm = sound::kMusicCalm;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string_view music;
  };
  // What closing the upgrade screen plays depends on whether the stage is still being fought:
  // {stage, open, close} ends on the fight track, {stage, won, open, close} on the calm one,
  // though the last signal is the same.
  const std::vector<Case> cases = {
      {"the start screen", {}, calm},
      {"a fight", {stage}, fight},
      {"the upgrade screen mid-fight", {stage, open}, calm},
      {"closed mid-fight", {stage, open, close}, fight},
      {"closed after an evolve, before the next fight", {stage, won, open, close}, calm},
      {"the next fight", {stage, won, open, close, stage}, fight},
      {"the level-end upgrades, closed", {stage, won, open, close, levelWon}, calm},
      {"a lost level", {stage, levelLost}, calm},
      {"the upgrade screen closed after a loss", {stage, levelLost, open, close}, calm},
  };
  // A new scene for each case, so no track or fight state carries over from the one before.
  for (const Case& c : cases) {
    Scene scene;
    for (const Step& step : c.steps) step(*scene.signals);
    EXPECT_EQ(scene.Music(), c.music) << c.what;
  }
}

}  // namespace
}  // namespace game
