/*
 * Binds entries of the debug panel to the level's data and to the publisher's tools. Inject comes
 * first, then RegisterWith; the callbacks look up the references each time they run, so an empty
 * one reads as 0 and ignores writes. Each entry is registered with `this` as its owner, which the
 * callbacks also capture.
 */
#include "game/composition/analytics/sr_options_container.h"

#include "game/content/progress/game_data.h"
#include "game/hud/feedback/feedback_options.h"
#include "platform/core/world.h"
#include "platform/debug/debug_panel.h"
#include "platform/di/container.h"
#include "platform/publisher/ad_manager.h"
#include "platform/publisher/analytics.h"

namespace game {

void SrOptionsContainer::Inject(rs::di::Resolver& resolver) {
  _feedback = resolver.ResolveRef<FeedbackOptions>();
  _gameData = resolver.Resolve<GameData>();
  _world = &resolver.GetWorld();
}

int SrOptionsContainer::currentLevel() const { return _gameData ? _gameData->currentLevel : 0; }

void SrOptionsContainer::setCurrentLevel(int level) {
  if (GameData* data = _gameData.Get()) data->currentLevel = level;
}

void SrOptionsContainer::SwitchLevel() {
  // Saves before the load, so that a level set only in memory is in the saved progress when scene
  // 0 comes up.
  if (GameData* data = _gameData.Get()) data->Save();
  if (_world) _world->LoadScene(0);
}

void SrOptionsContainer::AbPanel() { Corvale::Analytics::ShowABTestPanel(); }
void SrOptionsContainer::MediationDebugger() { Corvale::AdManager::Instance().ShowMediationDebugger(); }

void SrOptionsContainer::RegisterWith(rs::debug::DebugPanel& panel) {
  panel.AddProperty(
      "currentLevel", "Level", [this] { return currentLevel(); }, [this](int level) { setCurrentLevel(level); }, this,
      rs::debug::IntRange{0, 999});
  // An on/off option shown as an integer: true reads as 1, and any value but 0 writes true.
  panel.AddProperty(
      "killJolt", "Feedback",
      [this] {
        const FeedbackOptions* feedback = _feedback.Get();
        return feedback && feedback->killJolt ? 1 : 0;
      },
      [this](int on) {
        if (FeedbackOptions* feedback = _feedback.Get()) feedback->killJolt = on != 0;
      },
      this, rs::debug::IntRange{0, 1});
  panel.AddAction(
      "SwitchLevel", "", [this] { SwitchLevel(); }, this);
  panel.AddAction(
      "AbPanel", "", [this] { AbPanel(); }, this);
  panel.AddAction(
      "MediationDebugger", "", [this] { MediationDebugger(); }, this);
}

}  // namespace game
