#pragma once
// Notes every level that ends, won or failed, for the run's report and for --levels, and counts
// the player's shots. It lives on a kept object and hooks each new level scene's event hub as
// the scene appears.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/game_app.h"
#include "platform/core/scene_object.h"

namespace app {

class LevelEndWatcher : public rs::Component {
 public:
  LevelEndWatcher(std::shared_ptr<std::vector<EndedLevel>> ended, std::shared_ptr<int64_t> shots)
      : _ended(std::move(ended)), _shots(std::move(shots)) {}

 protected:
  void Update() override;

 private:
  std::shared_ptr<std::vector<EndedLevel>> _ended;
  std::shared_ptr<int64_t> _shots;
  rs::Ref<rs::Tracked> _watchedHub;
};

}  // namespace app
