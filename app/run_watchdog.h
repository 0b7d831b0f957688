#pragma once
// Stops a headless run that no longer gets anywhere, so that a bot, a replay or a CI job never
// waits for ever on a frozen game: when a level has not ended within 20 minutes of (simulated)
// real time, or the game clock has stood at 0 for 60 s of real time without a lesson waiting on
// input the player can give (the bounds are the options'). It logs what the game was doing then
// and notes it for the report (`stuck`); the run then ends with exit code 4.
#include <memory>

#include "app/game_app.h"
#include "platform/core/scene_object.h"

namespace app {

class RunWatchdog : public rs::Component {
 public:
  RunWatchdog(std::shared_ptr<LevelRecord> record, const game::GameData& data, const Options& options)
      : _record(std::move(record)),
        _data(data),
        _longestLevelSeconds(options.stuckLevelSeconds),
        _longestFrozenSeconds(options.stuckFrozenSeconds) {}

 protected:
  void Update() override;

 private:
  void Stuck(std::string reason);

  std::shared_ptr<LevelRecord> _record;
  const game::GameData& _data;
  double _longestLevelSeconds;
  double _longestFrozenSeconds;
  rs::Ref<rs::Tracked> _level;  // the level scene's root, to tell a new scene from the last
  size_t _endedLevels = 0;
  double _levelSince = 0.0;  // real clock: the level's scene appeared, or the last level ended
  double _frozenFor = 0.0;   // real seconds the game clock has stood at 0
};

}  // namespace app
