/*
 * Keeps the shown number at the balance less a held-back part, polling the balance in LateUpdate
 * instead of waiting for a change signal. HoldBack sets that part and Land shrinks it, so a
 * landing coin shows up as a changed number at the next LateUpdate. Land also picks the tick sound
 * and restarts the size bump, both timed on the real clock.
 */
#include "game/hud/panels/currency_panel.h"

#include <algorithm>

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_library.h"
#include "game/content/sound/sound_names.h"
#include "game/widgets/number_label.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace game {

namespace {

// The longest pitch ladder the counter climbs.
constexpr int kMaxTickSteps = 24;

}  // namespace

void CurrencyPanel::Inject(rs::di::Resolver& resolver) {
  SignalListener::Inject(resolver);
  _gameData = resolver.Resolve<GameData>();
}

void CurrencyPanel::Listen(GameSignals& signals, bool on) {
  signals.OnCoinArrived.Link(on, this, &CurrencyPanel::OnCoinArrived);
}

void CurrencyPanel::OnCreate() {
  // With a balance of 0, the first LateUpdate still sees a difference from -1 and draws the
  // number.
  _lastValue = -1;
  // The ladder's rungs as the sound file defines them; without sound, the base tick alone.
  _tickNames.emplace_back(sound::kCoinCollect);
  if (const auto* audio = GetWorld().FindSystem<rs::audio::AudioSystem>())
    for (int step = 1; step <= kMaxTickSteps; ++step) {
      std::string name = PitchStepName(sound::kCoinCollect, step);
      // The first undefined step ends the ladder, so the names have no gaps. The base tick added
      // above keeps the list from being empty, which the index in Land relies on.
      if (!audio->IsDefined(name)) break;
      _tickNames.push_back(std::move(name));
    }
  SignalListener::OnCreate();
}

float CurrencyPanel::FillAmount(int32_t currency, int32_t maxCurrencyCount) {
  const float a = static_cast<float>(currency) / static_cast<float>(maxCurrencyCount);
  // With a maximum of 100, 60 fills 0.6, 175 gives 1.0 / 10 + 0.75 = 0.85, and from 275 on the bar
  // stays at 0.95.
  if (a > 0.75f) {
    const float b = (a - 0.75f) / 10.0f + 0.75f;
    return b < 0.0f ? 0.0f : std::min(b, 0.95f);
  }
  return a < 0.0f ? 0.0f : a;
}

void CurrencyPanel::HoldBack(int32_t amount) {
  const int32_t balance = _gameData ? _gameData->currency : 0;
  // The upper bound is raised to at least 0 because std::clamp needs its low bound not above its
  // high one, even if the balance were negative.
  _heldBack = std::clamp(amount, 0, std::max(balance, 0));
}

void CurrencyPanel::Land(int32_t released) {
  _heldBack = std::max(0, _heldBack - std::max(released, 0));
  rs::World& world = GetWorld();
  const double now = world.GetClock().RealTime();
  // A pause longer than tickResetSeconds goes back to step 0; otherwise the step climbs and stays
  // on the last rung. The far-past initial _lastTick makes the first coin start at 0.
  _tickStep =
      now - _lastTick > tuning.tickResetSeconds ? 0 : std::min(_tickStep + 1, static_cast<int>(_tickNames.size()) - 1);
  _lastTick = now;
  PlaySound(world, _tickNames[static_cast<size_t>(_tickStep)]);
  _bumpAge = 0.0f;
  if (GameSignals* signals = Signals()) signals->OnFeedbackShown.Raise(FeedbackKind::CoinTick);
}

void CurrencyPanel::LateUpdate() {
  if (_bumpAge >= 0.0f) {
    _bumpAge += GetWorld().GetClock().RealDeltaTime();
    const float t = std::min(_bumpAge / tuning.bumpSeconds, 1.0f);
    // The extra size fades with the square of the time left: halfway through, a quarter of
    // bumpScale remains. At t = 1 the scale is exactly 1 before the bump is switched off.
    GetTransform().SetLocalScale(glm::vec3(1.0f + tuning.bumpScale * (1.0f - t) * (1.0f - t)));
    if (t >= 1.0f) _bumpAge = -1.0f;
  }
  const GameData* data = _gameData.Get();
  if (!data) return;
  const int32_t c = data->currency - _heldBack;
  if (c == _lastValue) return;
  _lastValue = c;
  if (rs::ui::Text* text = _currencyText.Get()) hud::SetNumberText(*text, c);
  if (rs::ui::Image* fill = fillImage.Get()) fill->SetFillAmount(FillAmount(c, maxCurrencyCount));
}

}  // namespace game
