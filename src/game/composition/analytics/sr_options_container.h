#pragma once
// What the in-game debug options panel offers: the current level (in memory only), a level
// switch that saves and reloads the game at that level, the publisher's A/B test panel and the
// ad mediation debugger, and the kill's camera jolt and hit stop (FeedbackOptions; off for a
// still camera). One per level container; its options leave with it.
#include "platform/core/ref.h"

namespace rs {
class World;
namespace debug {
class DebugPanel;
}
namespace di {
class Resolver;
}
}  // namespace rs

namespace game {

class FeedbackOptions;
class GameData;

class SrOptionsContainer : public rs::Tracked {
 public:
  void Inject(rs::di::Resolver& resolver);

  int currentLevel() const;
  void setCurrentLevel(int level);
  void SwitchLevel();
  void AbPanel();
  void MediationDebugger();

  // Puts the options on the panel, owned by this container.
  void RegisterWith(rs::debug::DebugPanel& panel);

 private:
  rs::Ref<GameData> _gameData;
  rs::Ref<FeedbackOptions> _feedback;
  rs::World* _world = nullptr;  // the level's world, which outlives its container
};

}  // namespace game
