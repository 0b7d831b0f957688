#pragma once
// The panel shown when a level is won: the mission number and the button to the next level.
// Hidden from its creation until OnLevelSucceed, when it celebrates: the card punches in,
// confetti bursts from it, and coins fly from its "+N" into the money counter, which counts the
// money up as they land. Its pieces are built once; they move on the real clock.
#include <vector>

#include <glm/vec2.hpp>

#include "game/content/signals/signal_listener.h"
#include "game/hud/feedback/celebration_tuning.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/random/random.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace game {

class CoinsEarnedLabel;
class CurrencyPanel;
class GameData;

class SuccessPanel : public SignalListener {
 public:
  struct Flyer {
    rs::Ref<rs::Transform> transform;
    glm::vec2 velocity{0.0f};  // confetti only, reference units a second
    float spin = 0.0f;
    int32_t carries = 0;  // coins only: the money it hands to the counter
    float age = -1.0f;    // real seconds; below 0 when idle (a coin waits with a negative age)
  };

  rs::Ref<rs::ui::CanvasGroup> canvasGroup;
  rs::Ref<rs::ui::Text> levelText;
  // The celebration's parts.
  WinFeedbackTuning tuning;
  rs::Ref<rs::Transform> card;
  rs::Ref<rs::Transform> cardShadow;  // optional
  rs::Ref<rs::Transform> coinSource;  // the "+N" row's coin
  rs::Ref<rs::Transform> coinTarget;  // the money counter's coin
  rs::Ref<CurrencyPanel> currency;
  rs::Ref<CoinsEarnedLabel> coinsEarned;
  std::vector<Flyer> confetti;
  std::vector<Flyer> coins;

  // Bound to the panel's next-level button.
  void OnNextButtonClick();

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnLevelSucceed();
  void Celebrate();
  void SendCoins();
  void MoveConfetti(float dt);
  void MoveCoins(float dt);

  rs::Ref<GameData> _gameData;
  rs::Random _random;  // its own, so the celebration leaves the game's sequence alone
  float _punchAge = -1.0f;
};

}  // namespace game
