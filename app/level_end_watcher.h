#pragma once
// Notes every level that ends, won or failed, with how long it took, every level scene that
// could not be built, and the player's shots, for the run's report, for --levels and for a
// headless run's exit code. It lives on a kept object and hooks each new level scene's event hub
// as the scene appears; the level's times count from then.
#include <chrono>
#include <memory>
#include <vector>

#include "app/game_app.h"
#include "platform/core/scene_object.h"

namespace app {

class LevelEndWatcher : public rs::Component {
 public:
  LevelEndWatcher(std::shared_ptr<LevelRecord> record, std::unique_ptr<LevelMeter> meter)
      : _record(std::move(record)), _meter(std::move(meter)) {}

 protected:
  void Update() override;

 private:
  struct Start {
    double gameSeconds = 0.0;
    double realSeconds = 0.0;
    std::chrono::steady_clock::time_point wall;
  };
  // The level that just ended, timed from its start.
  EndedLevel Ended(const std::string& scene, bool won);

  std::shared_ptr<LevelRecord> _record;
  std::unique_ptr<LevelMeter> _meter;
  rs::Ref<rs::Tracked> _watchedHub;
  rs::Ref<rs::Tracked> _notedErrorScreen;
  Start _start;
};

}  // namespace app
