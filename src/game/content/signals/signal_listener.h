#pragma once
// A component that listens to the level's signals for its whole life: the hub from the scene's
// container, and every handler subscribed on creation and unsubscribed on destruction from the
// one list Listen gives, so that the two ends can never drift apart. In a scene without a hub
// (one a test builds by hand) it listens to nothing.
#include "game/content/signals/game_signals.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class SignalListener : public rs::Component {
 public:
  // A listener that resolves more calls this too.
  void Inject(rs::di::Resolver& resolver) override;

 protected:
  // A listener that does more on creation or destruction calls these too.
  void OnCreate() override { Wire(true); }
  void OnDestroy() override { Wire(false); }

  // Links every handler: signals.OnLevelStarted.Link(on, this, &Me::OnLevelStarted).
  virtual void Listen(GameSignals& signals, bool on) = 0;
  GameSignals* Signals() const { return _gameSignals.Get(); }

 private:
  void Wire(bool on) {
    if (GameSignals* signals = _gameSignals.Get()) Listen(*signals, on);
  }

  rs::Ref<GameSignals> _gameSignals;
};

}  // namespace game
