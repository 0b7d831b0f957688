/*
 * Turns signals about hits and deaths into thrown coins, and later flies those coins to the
 * counter. A handler measures the floor and starts a routine; the routine makes one Throw per
 * coin, and ThrowCoin lists the coin in _spawnedCurrencies and gives it its tweens. A collection
 * works through that list, credits one unit per arrival, then moves the coins to _putAway, where
 * TakeCoin finds them for later throws. Inject has to run before OnCreate, which subscribes
 * through the reference it fills.
 */
#include "game/world/currency/currency_manager.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"
#include "game/world/target/chest_box.h"
#include "game/world/target/enemy.h"
#include "game/world/target/safe_box.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/haptics/haptics.h"
#include "platform/log/check.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_system.h"
#include "platform/random/random.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {

using rs::tween::Ease;
using rs::tween::LoopType;

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void CurrencyManager::Inject(rs::di::Resolver& resolver) {
  _gameData = resolver.ResolveRef<GameData>();
  _gameSignals = resolver.ResolveRef<GameSignals>();
}

void CurrencyManager::OnCreate() {
  if (GameSignals* signals = _gameSignals.Get()) {
    signals->OnEnemyDied.Subscribe(this, &CurrencyManager::OnEnemyDied);
    signals->OnChestBoxTakeDamage.Subscribe(this, &CurrencyManager::OnChestBoxTakeDamage);
    signals->OnChestBoxDie.Subscribe(this, &CurrencyManager::OnChestBoxDie);
  }
}

// The camera is looked up once here; CounterPoint uses this one even if another becomes active
// later.
void CurrencyManager::Start() { _mainCamera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera(); }

void CurrencyManager::OnDestroy() {
  // Mirrors OnCreate pair by pair: a handler added there needs its Unsubscribe here, or the signal
  // would keep a receiver that is gone.
  if (GameSignals* signals = _gameSignals.Get()) {
    signals->OnEnemyDied.Unsubscribe(this, &CurrencyManager::OnEnemyDied);
    signals->OnChestBoxTakeDamage.Unsubscribe(this, &CurrencyManager::OnChestBoxTakeDamage);
    signals->OnChestBoxDie.Unsubscribe(this, &CurrencyManager::OnChestBoxDie);
  }
}

// The handlers run inside the target's damage call; the routines they start are the manager's.

void CurrencyManager::OnEnemyDied(BaseEntity* entity) {
  auto* enemy = dynamic_cast<Enemy*>(entity);
  if (!enemy) return;
  // Position, count and floor height are read now and passed by value, because the enemy may be
  // gone when the routine resumes. The kUp offset starts the coin one unit above the enemy; the
  // arc is still worked out from the enemy's own position.
  StartRoutine(AddMoneyRoutine(enemy->GetTransform().Position(), kUp, enemy->tuning.dropMoneyCount,
                               RelativeFloorHeight(*enemy)));
}

void CurrencyManager::OnChestBoxTakeDamage(BaseEntity* entity) {
  if (auto* chest = dynamic_cast<ChestBox*>(entity)) {
    StartRoutine(AddMoneyRoutine(chest->GetTransform().Position(), glm::vec3(0.0f), chest->tuning.moneyCountPerDamage,
                                 RelativeFloorHeight(*chest)));
  } else if (auto* safe = dynamic_cast<SafeBox*>(entity)) {
    StartRoutine(AddMoneyRoutineSafeBox(safe->GetTransform().Position(), safe->GetTransform().Forward(),
                                        safe->tuning.moneyCountPerDamage, RelativeFloorHeight(*safe)));
  }
}

void CurrencyManager::OnChestBoxDie(BaseEntity* entity) {
  if (auto* chest = dynamic_cast<ChestBox*>(entity)) {
    StartRoutine(AddMoneyRoutineChest(chest->GetTransform().Position(), chest->tuning.onDieMoneyCount,
                                      RelativeFloorHeight(*chest)));
  } else if (auto* safe = dynamic_cast<SafeBox*>(entity)) {
    StartRoutine(AddMoneyRoutineSafeBoxDead(safe->GetTransform().Position(), safe->GetTransform().Forward(),
                                            safe->tuning.onDieMoneyCount, RelativeFloorHeight(*safe)));
  }
}

float CurrencyManager::RelativeFloorHeight(const BaseEntity& entity) const {
  const glm::vec3 at = entity.GetTransform().Position();
  rs::physics::RaycastHit hit;
  const auto& physics = GetWorld().System<rs::physics::PhysicsSystem>();
  // The lift keeps the ray's start above a floor level with the entity's origin, and it uses up
  // part of the length: lift 1 and length 10 reach 9 below the entity. For an entity at y 2 over a
  // floor at y 0 the result is -2.
  if (!physics.Raycast(at + kUp * tuning.floorRayLift, -kUp, tuning.floorRayLength,
                       rs::physics::Layers::GetMask({"Floor"}), hit))
    return 0.0f;
  return hit.point.y - at.y;
}

// Throwing. Each routine waits a frame, then throws its coins: the per-hit ones all in that
// frame, the death bursts one per 0.01 s of game time so a big burst spreads over frames.

template <typename NextThrow>
rs::Routine CurrencyManager::ThrowCoins(int amount, float secondsBetweenCoins, NextThrow nextThrow) {
  co_await rs::NextFrame();
  // Asked once per routine, so a missing template is logged once and not for every coin.
  if (!CanThrow(amount)) co_return;
  for (int i = 0; i < amount; ++i) {
    const Throw t = nextThrow();
    if (!ThrowCoin(t)) co_return;
    // Coins thrown together chink once; a burst chinks with every coin.
    if (i == 0 || secondsBetweenCoins > 0.0f) PlaySoundAt(GetWorld(), sound::kCoinThrow, t.start);
    // With a pause of 0 nothing is awaited here, which is what keeps a hit's coins in a single
    // frame.
    if (secondsBetweenCoins > 0.0f) co_await rs::WaitSeconds(secondsBetweenCoins);
  }
}

rs::Routine CurrencyManager::AddMoneyRoutine(glm::vec3 spawnAt, glm::vec3 spawnOffset, int amount,
                                             float relativeHeight) {
  // The closure copies the tuning and the arguments, and ThrowCoins takes it by value, so it lives
  // in the coroutine's frame after this function has returned. A reference to a local here would
  // dangle by the first throw.
  return ThrowCoins(amount, 0.0f, [=, flights = tuning] {
    const glm::vec3 landing = DiscLanding(spawnAt, flights.landingRadius);
    // The drop is negative for a floor below, hence the abs. A floor 2 below with arcHeightPerDrop
    // 0.5 and a random part of 1.5 gives an apex 2 * 0.5 + 1.5 = 2.5 above spawnAt.
    const float arcHeight = std::abs(relativeHeight) * flights.arcHeightPerDrop +
                            rs::Random::Shared().Range(flights.arcHeight.x, flights.arcHeight.y);
    // Adding the relative height back to spawnAt.y gives the floor's world height; when no floor
    // was found it is 0 and the coin comes down to the target's own height.
    return Throw{spawnAt + spawnOffset, spawnAt, landing, arcHeight, spawnAt.y + relativeHeight, flights.legSeconds};
  });
}

rs::Routine CurrencyManager::AddMoneyRoutineChest(glm::vec3 spawnAt, int amount, float relativeHeight) {
  return ThrowCoins(amount, tuning.burstCoinSeconds, [=, flights = tuning] {
    const glm::vec3 landing = DiscLanding(spawnAt, flights.landingRadius);
    // Unlike a hit's coins, the burst's arc height does not depend on the drop to the floor.
    const float arcHeight = rs::Random::Shared().Range(flights.burstArcHeight.x, flights.burstArcHeight.y);
    return Throw{spawnAt, spawnAt, landing, arcHeight, spawnAt.y + relativeHeight, flights.legSeconds};
  });
}

rs::Routine CurrencyManager::AddMoneyRoutineSafeBox(glm::vec3 spawnAt, glm::vec3 forward, int amount,
                                                    float relativeHeight) {
  return ThrowCoins(amount, 0.0f,
                    [=, flights = tuning] { return SafeThrow(flights, spawnAt, forward, relativeHeight); });
}

rs::Routine CurrencyManager::AddMoneyRoutineSafeBoxDead(glm::vec3 spawnAt, glm::vec3 forward, int amount,
                                                        float relativeHeight) {
  // The throws are the same as for a hit on the safe; only the pause between coins differs.
  return ThrowCoins(amount, tuning.burstCoinSeconds,
                    [=, flights = tuning] { return SafeThrow(flights, spawnAt, forward, relativeHeight); });
}

glm::vec3 CurrencyManager::DiscLanding(const glm::vec3& spawnAt, float radius) {
  const glm::vec2 r = rs::Random::Shared().InsideUnitCircle();
  // The landing keeps spawnAt's height on purpose of the arc: ThrowCoin adds half of any height
  // difference to the apex, and takes the final height from floorY instead.
  return spawnAt + glm::vec3(radius * r.x, 0.0f, radius * r.y);
}

// The apex is still worked out from the safe's own position, below the raised start.
CurrencyManager::Throw CurrencyManager::SafeThrow(const CoinFlightTuning& flights, const glm::vec3& spawnAt,
                                                  const glm::vec3& forward, float relativeHeight) {
  rs::Random& random = rs::Random::Shared();
  const float turn = random.Range(-flights.safeFanDegrees, flights.safeFanDegrees);
  const float distance = random.Range(flights.safeDistance.x, flights.safeDistance.y);
  // The turn is about the vertical axis. With forward (0, 0, 1), a turn of 90 degrees and a
  // distance of 4, the landing is spawnAt + (4, 0, 0).
  const glm::vec3 landing = spawnAt + glm::angleAxis(glm::radians(turn), kUp) * forward * distance;
  const float arcHeight = random.Range(flights.safeArcHeight.x, flights.safeArcHeight.y);
  return Throw{spawnAt + kUp, spawnAt, landing, arcHeight, spawnAt.y + relativeHeight, flights.safeLegSeconds};
}

bool CurrencyManager::CanThrow(int amount) const {
  // Comes before the template check, so a target that drops nothing logs nothing.
  if (amount <= 0) return false;
  RS_CHECK_OR_RETURN_VALUE(GetWorld().Templates().Has(pfMoney), false,
                           "CurrencyManager \"{}\": the coin template \"{}\" (pfMoney) is not registered; {} coins are "
                           "not thrown",
                           Object().Name(), pfMoney, amount);
  return true;
}

rs::SceneObject* CurrencyManager::TakeCoin() {
  while (!_putAway.empty()) {
    rs::SceneObject* coin = _putAway.back().Get();
    // Popped before the test, so an entry whose coin is gone leaves the list too and the loop
    // moves on to the next.
    _putAway.pop_back();
    if (!coin) continue;  // removed with its parent meanwhile
    // As the template makes it: upright, full size.
    rs::Transform& transform = coin->GetTransform();
    // A collected coin comes back turned by its spin and scaled towards flightScale, so both are
    // reset. Its position is left to ThrowCoin.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    coin->SetActive(true);
    return coin;
  }
  return GetWorld().Spawn(pfMoney, &GetTransform());
}

void CurrencyManager::PutAway(rs::SceneObject& coin) {
  // Ends the tweens first: a move left running would go on shifting the hidden coin and could
  // still credit it on arrival.
  GetWorld().System<rs::tween::TweenSystem>().KillTweensOf(coin.GetTransform());
  coin.SetActive(false);
  coin.Renew();
  // The new Ref has to be taken after Renew, which empties the Refs made before it; stored
  // earlier, the entry would read empty and TakeCoin would skip it.
  _putAway.emplace_back(&coin);
}

void CurrencyManager::RemoveCurrency(rs::SceneObject& coin) {
  const auto at = std::find(_spawnedCurrencies.begin(), _spawnedCurrencies.end(), &coin);
  // A coin not on the list is ignored, so a second call for the same coin cannot put it into
  // _putAway twice.
  if (at == _spawnedCurrencies.end()) return;
  _spawnedCurrencies.erase(at);
  PutAway(coin);
}

bool CurrencyManager::ThrowCoin(const Throw& t) {
  rs::SceneObject* coin = TakeCoin();
  if (!coin) return false;
  // Listed before it has landed, so a collection also takes coins that are still in the air.
  _spawnedCurrencies.emplace_back(coin);
  rs::Transform& transform = coin->GetTransform();
  transform.SetPosition(t.start);
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();

  // Up to the apex over the middle of the throw, then down onto the floor: x and z steady, y
  // slowing to the top and speeding up from it.
  const glm::vec3 apex = t.spawnAt + (t.landing - t.spawnAt) * 0.5f + kUp * t.arcHeight;
  // With spawnAt (0, 2, 0), a landing at (4, 2, 0) and arcHeight 3, the apex is (2, 5, 0). The
  // start plays no part in it, so a raised start only shortens the climb.
  tweens.MoveX(transform, apex.x, t.legSeconds).SetEase(Ease::Linear);
  tweens.MoveY(transform, apex.y, t.legSeconds).SetEase(Ease::OutSine);
  tweens.MoveZ(transform, apex.z, t.legSeconds).SetEase(Ease::Linear);
  // The delay of one leg keeps the two moves on an axis from overlapping: with legSeconds 0.4 the
  // coin is on the floor after 0.8.
  tweens.MoveX(transform, t.landing.x, t.legSeconds).SetEase(Ease::Linear).SetDelay(t.legSeconds);
  tweens.MoveY(transform, t.floorY, t.legSeconds).SetEase(Ease::InSine).SetDelay(t.legSeconds);
  tweens.MoveZ(transform, t.landing.z, t.legSeconds).SetEase(Ease::Linear).SetDelay(t.legSeconds);
  // The steps together fill the rising leg: 4 steps over a leg of 0.4 seconds take 0.1 each, and
  // Incremental starts each where the last one ended. The table's lower limit of 1 for
  // throwSpinSteps keeps the divisor from being zero.
  tweens.RotateBy(transform, tuning.spinDegrees, t.legSeconds / static_cast<float>(tuning.throwSpinSteps))
      .SetEase(Ease::Linear)
      .SetLoops(tuning.throwSpinSteps, LoopType::Incremental);
  return true;
}

// Collection.

float CurrencyManager::CollectionSeconds(int coins) const {
  // The first coin leaves at once, so there is one interval fewer than coins: 5 coins, an interval
  // of 0.1 and a flight of 0.5 make 4 * 0.1 + 0.5 = 0.9 seconds.
  return static_cast<float>(coins - 1) * tuning.coinLeaveInterval + tuning.flightSeconds;
}

void CurrencyManager::CollectAllCurrenciesWithAnim(std::function<void()> onComplete) {
  // A stage whose group died during its opening moves asks twice. Starting over would stop the
  // coins in flight and the first collection's end would then remove them uncredited: the
  // second request waits for the running collection instead.
  if (_collecting) {
    _waitingCompletions.push_back(std::move(onComplete));
    return;
  }
  _collecting = true;
  const int coins = static_cast<int>(_spawnedCurrencies.size());
  const float seconds = CollectionSeconds(coins);
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // One target is fixed for the whole collection. It is not asked for without coins, so an empty
  // collection does not log a missing counter or camera.
  const glm::vec3 target = coins > 0 ? CounterPoint() : glm::vec3(0.0f);
  // The tween callbacks hold this Ref instead of a bare pointer, and check it, because the manager
  // may be destroyed before they run.
  const rs::Ref<CurrencyManager> self(this);
  for (int i = 0; i < coins; ++i) {
    rs::SceneObject* coin = _spawnedCurrencies[static_cast<size_t>(i)].Get();
    // A missing coin still uses up its turn, since the delay comes from the index; this matches
    // the count behind `seconds`.
    if (!coin) continue;
    rs::Transform& transform = coin->GetTransform();
    tweens.KillTweensOf(transform);  // a coin still in the air flies from where it is
    const float delay = static_cast<float>(i) * tuning.coinLeaveInterval;
    tweens.Scale(transform, glm::vec3(tuning.flightScale), tuning.flightSeconds).SetDelay(delay).SetUpdate(true);
    tweens.RotateBy(transform, tuning.spinDegrees, tuning.flightSpinSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(tuning.flightSpinSteps, LoopType::Incremental)
        .SetDelay(delay)
        .SetUpdate(true);
    // Only the move carries the credit, so each flight pays once, and killing a coin's tweens
    // before it arrives means it is not credited.
    tweens.Move(transform, target, tuning.flightSeconds).SetDelay(delay).SetUpdate(true).OnComplete([self] {
      if (CurrencyManager* manager = self.Get()) manager->ArriveAtCounter();
    });
  }

  rs::log::Info("Time {}", seconds);
  // A delayed call after the flights: when the last coin's arrival falls in the same frame as
  // the end, the tween system handles the arrival first, so every coin is credited by then.
  tweens.DelayedCall(
      seconds,
      [self, onComplete = std::move(onComplete)] {
        // When the manager is gone by then, onComplete is not called either.
        if (CurrencyManager* manager = self.Get()) manager->CompleteCollection(onComplete);
      },
      *this, rs::tween::TweenClock::Real);
}

void CurrencyManager::ArriveAtCounter() {
  if (GameData* data = _gameData.Get()) data->AddCurrency(1);
  // The counter ticks for every coin; the phone buzzes at most every hapticInterval.
  if (GameSignals* signals = _gameSignals.Get()) signals->OnCoinArrived.Raise();
  // The throttle reads the game clock although the flights run on the real one.
  const float now = static_cast<float>(GetWorld().GetClock().GameTime());
  // Stands after the credit and the signal, so the throttle drops only the buzz. With
  // hapticInterval 0.1 a buzz at 10.0 silences an arrival at 10.05, and one at 10.12 buzzes again.
  if (now <= _tempNextHapticTime) return;
  _tempNextHapticTime = now + tuning.hapticInterval;
  GetWorld().System<rs::Haptics>().MediumImpact();
}

void CurrencyManager::CompleteCollection(const std::function<void()>& onComplete) {
  rs::log::Info("Money Seq Complete");
  // Calls PutAway and not RemoveCurrency, which would erase from the list this loop is walking.
  for (const rs::Ref<rs::SceneObject>& coin : _spawnedCurrencies)
    if (rs::SceneObject* object = coin.Get()) PutAway(*object);
  _spawnedCurrencies.clear();
  // Lowered before the completions run; otherwise a collection requested by one of them would only
  // join the waiting list, with no running collection to answer it.
  _collecting = false;
  // A completion may start the next stage's collection: take the waiting list first.
  std::vector<std::function<void()>> waiting = std::move(_waitingCompletions);
  // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
  _waitingCompletions.clear();
  // The request that started the collection is answered first, then the waiting ones in the order
  // they came. Empty functions are skipped, as calling one would throw.
  if (onComplete) onComplete();
  for (const std::function<void()>& complete : waiting)
    if (complete) complete();
}

glm::vec3 CurrencyManager::CounterPoint() const {
  const rs::ui::UiRect* counter = targetRoot.Get();
  const rs::Camera* camera = _mainCamera.Get();
  RS_CHECK_OR_RETURN_VALUE(counter && camera, GetTransform().Position(),
                           "CurrencyManager \"{}\": no {}; coins fly to the manager", Object().Name(),
                           counter ? "camera" : "targetRoot");
  const glm::vec3 screen = counter->GetTransform().Position();
  // Only the counter's x and y matter; the depth comes from counterDistance, measured along the
  // ray.
  return camera->ScreenPointToRay({screen.x, screen.y}).GetPoint(tuning.counterDistance);
}

}  // namespace game
