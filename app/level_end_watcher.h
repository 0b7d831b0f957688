#pragma once
// Notes every level that ends, won or failed, for the run's report and for --levels. It lives
// on a kept object and hooks each new level scene's event hub as the scene appears.
#include <memory>
#include <vector>

#include "app/game_app.h"
#include "platform/core/scene_object.h"

namespace app {

class LevelEndWatcher : public rs::Component {
 public:
  explicit LevelEndWatcher(std::shared_ptr<std::vector<EndedLevel>> ended) : _ended(std::move(ended)) {}

 protected:
  void Update() override;

 private:
  std::shared_ptr<std::vector<EndedLevel>> _ended;
  rs::Ref<rs::Tracked> _watchedHub;
};

}  // namespace app
