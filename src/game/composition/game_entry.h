#pragma once
// The level container's entry point: tells the level the game has started.
#include "platform/di/container.h"

namespace game {

class GameSignals;

class GameEntry : public rs::di::IStartable {
 public:
  void Inject(rs::di::Resolver& resolver);
  void Start() override;

 private:
  rs::Ref<GameSignals> _gameSignals;
};

}  // namespace game
