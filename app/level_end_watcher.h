#pragma once
// Notes every level that ends, won or failed, and every level scene that could not be built,
// for the run's report, for --levels and for a headless run's exit code. It lives on a kept
// object and hooks each new level scene's event hub as the scene appears.
#include <memory>
#include <vector>

#include "app/game_app.h"
#include "platform/core/scene_object.h"

namespace app {

class LevelEndWatcher : public rs::Component {
 public:
  explicit LevelEndWatcher(std::shared_ptr<LevelRecord> record) : _record(std::move(record)) {}

 protected:
  void Update() override;

 private:
  std::shared_ptr<LevelRecord> _record;
  rs::Ref<rs::Tracked> _watchedHub;
  rs::Ref<rs::Tracked> _notedErrorScreen;
};

}  // namespace app
