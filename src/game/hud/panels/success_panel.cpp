/*
 * Runs the win celebration from one signal: OnLevelSucceed shows the panel, Celebrate launches the
 * confetti and SendCoins splits the earned money among the coin pieces. From then on Update moves
 * everything by real delta time. Money passes from the counter's held-back part to the coins and
 * returns through Land, so the shares must add up to what was held back. Pieces are reused, with
 * age and carries telling which are in play.
 */
#include "game/hud/panels/success_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/hud/panels/coins_earned_label.h"
#include "game/hud/panels/currency_panel.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace game {

namespace {

void Show(SuccessPanel::Flyer& flyer, bool on) {
  if (rs::Transform* t = flyer.transform.Get()) t->Object().SetActive(on);
}

}  // namespace

void SuccessPanel::Inject(rs::di::Resolver& resolver) {
  SignalListener::Inject(resolver);
  _gameData = resolver.Resolve<GameData>();
}

void SuccessPanel::Listen(GameSignals& signals, bool on) {
  signals.OnLevelSucceed.Link(on, this, &SuccessPanel::OnLevelSucceed);
}

void SuccessPanel::OnCreate() {
  Object().SetActive(false);
  if (rs::ui::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
  for (Flyer& flyer : confetti) Show(flyer, false);
  for (Flyer& flyer : coins) Show(flyer, false);
  SignalListener::OnCreate();
}

void SuccessPanel::OnDestroy() {
  SignalListener::OnDestroy();
  // Whatever the coins still carried belongs on the counter.
  if (CurrencyPanel* counter = currency.Get()) counter->HoldBack(0);
}

// Reads currentLevel as it stands: the HUD is created before the level manager, so this runs
// before the level manager advances it and the label names the level just won.
void SuccessPanel::OnLevelSucceed() {
  // currentLevel counts from 0: a value of 4 reads "MISSION 5".
  if (rs::ui::Text* text = levelText.Get(); text && _gameData)
    text->SetText("MISSION " + std::to_string(_gameData->currentLevel + 1));
  Object().SetActive(true);
  Celebrate();
}

void SuccessPanel::Celebrate() {
  _punchAge = 0.0f;
  const rs::Transform* from = card.Get();
  for (Flyer& flyer : confetti) {
    rs::Transform* t = flyer.transform.Get();
    // A piece without a transform, or a panel without a card, is skipped and keeps its idle age.
    if (!t || !from) continue;
    // Up and out of the card's top edge, in a fan.
    const float angle = glm::radians(_random.Range(25.0f, 155.0f));
    const float speed = _random.Range(tuning.confettiSpeed.x, tuning.confettiSpeed.y);
    flyer.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    flyer.spin = _random.Range(-720.0f, 720.0f);
    flyer.age = 0.0f;
    t->SetLocalPosition({_random.Range(-300.0f, 300.0f), 300.0f, 0.0f});
    Show(flyer, true);
  }
  SendCoins();
  if (GameSignals* signals = Signals()) signals->OnFeedbackShown.Raise(FeedbackKind::WinCelebration);
}

void SuccessPanel::SendCoins() {
  CurrencyPanel* counter = currency.Get();
  const CoinsEarnedLabel* label = coinsEarned.Get();
  const int32_t earned = label ? label->earned() : 0;
  if (!counter || earned <= 0 || coins.empty()) return;
  counter->HoldBack(earned);
  // Read back because HoldBack limits the amount to the balance: with 50 earned but only 20 left
  // after spending, the coins share 20.
  const int32_t money = counter->heldBack();
  // No more flights than units of money, so each coin sent carries at least 1; MoveCoins treats 0
  // as idle.
  const int32_t flights = std::min<int32_t>(static_cast<int32_t>(coins.size()), money);
  for (int32_t i = 0; i < flights; ++i) {
    // With 23 to share among 10 coins, each carries 2 and the first 2 + 3 = 5, which makes 23
    // again.
    Flyer& coin = coins[static_cast<size_t>(i)];
    // An even share each, the first taking what does not divide.
    coin.carries = money / flights + (i == 0 ? money % flights : 0);
    // The negative age is a countdown to take-off. With a delay of 0.5 and an interval of 0.1, the
    // third coin starts at -0.7.
    coin.age = -(tuning.coinFlightDelay + static_cast<float>(i) * tuning.coinLeaveInterval);
  }
}

void SuccessPanel::Update() {
  const float dt = GetWorld().GetClock().RealDeltaTime();
  if (_punchAge >= 0.0f) {
    _punchAge += dt;
    const float t = std::min(_punchAge / tuning.punchSeconds, 1.0f);
    // Overshoots a little below 1 on the way down, then settles.
    const float scale = 1.0f + (tuning.punchScale - 1.0f) * (1.0f - t) * std::cos(t * 4.0f);
    // The shadow takes the same scale as the card so the two stay matched; either may be unset.
    for (rs::Transform* c : {card.Get(), cardShadow.Get()})
      if (c) c->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    if (t >= 1.0f) _punchAge = -1.0f;
  }
  MoveConfetti(dt);
  MoveCoins(dt);
}

void SuccessPanel::MoveConfetti(float dt) {
  for (Flyer& flyer : confetti) {
    if (flyer.age < 0.0f) continue;
    rs::Transform* t = flyer.transform.Get();
    flyer.age += dt;
    if (!t || flyer.age >= tuning.confettiSeconds) {
      flyer.age = -1.0f;
      Show(flyer, false);
      continue;
    }
    flyer.velocity.y -= tuning.confettiGravity * dt;
    // The floor at 0 matters on a long frame: beyond two thirds of a second the factor would go
    // negative and throw the pieces backwards.
    flyer.velocity *= std::max(0.0f, 1.0f - 1.5f * dt);  // the air slows it
    t->SetLocalPosition(t->LocalPosition() + glm::vec3(flyer.velocity * dt, 0.0f));
    t->SetLocalRotation(t->LocalRotation() * glm::angleAxis(glm::radians(flyer.spin * dt), glm::vec3(0, 0, 1)));
  }
}

void SuccessPanel::MoveCoins(float dt) {
  const rs::Transform* from = coinSource.Get();
  const rs::Transform* to = coinTarget.Get();
  for (Flyer& coin : coins) {
    // Tests carries, not age, because a coin waiting for take-off has a negative age just like an
    // idle one.
    if (coin.carries <= 0) continue;
    rs::Transform* t = coin.transform.Get();
    // Remembered before the age advances, so the coin is shown once, on the frame its age crosses
    // 0: -0.010 plus 0.016 gives 0.006 and it takes off.
    const bool waiting = coin.age < 0.0f;
    coin.age += dt;
    if (waiting && coin.age < 0.0f) continue;
    if (waiting) Show(coin, true);
    const float k = std::min(coin.age / tuning.coinFlightSeconds, 1.0f);
    // Without these transforms the coin doesn't move, but it still ages and lands, so its money
    // reaches the counter.
    if (t && from && to) {
      // Eases in towards the counter, bowing up on the way.
      const glm::vec3 a = from->Position();
      const glm::vec3 b = to->Position();
      // Squaring makes the coin start slowly: at k = 0.5 it has covered a quarter of the way,
      // while the bow is at its peak of 0.15 times the distance.
      const float e = k * k;
      t->SetPosition(a + (b - a) * e + glm::vec3(0.0f, std::sin(k * 3.14159f) * 0.15f * glm::length(b - a), 0.0f));
    }
    if (k < 1.0f) continue;
    if (CurrencyPanel* counter = currency.Get()) counter->Land(coin.carries);
    // Clearing the share retires the coin, so it cannot land a second time.
    coin.carries = 0;
    coin.age = -1.0f;
    Show(coin, false);
  }
}

void SuccessPanel::OnNextButtonClick() {
  if (GameSignals* signals = Signals()) signals->OnNextLevelClick.Raise();
}

}  // namespace game
