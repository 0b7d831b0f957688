/*
 * Pins the shape of GameSignals, the struct of events game code communicates through. Compile-time
 * assertions fix the argument types of chosen events, so a changed payload stops the build instead
 * of failing a test. The run-time test then takes the addresses of the events in one GameSignals
 * object and compares them with a hand-written order, and the size of the struct with the room the
 * events take. Adding, moving or retyping an event therefore means changing this list along with
 * the struct.
 */
#include "game/content/signals/game_signals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <vector>

namespace game {
namespace {

// Payloads that subscribers rely on; every other event carries none.
static_assert(std::is_same_v<decltype(GameSignals::OnPlayerWeaponDataUpgraded), rs::Event<WeaponKey, WeaponPartType>>);
static_assert(std::is_same_v<decltype(GameSignals::OnPlayerWeaponEvolved), rs::Event<WeaponKey>>);
static_assert(std::is_same_v<decltype(GameSignals::OnEnemyDied), rs::Event<BaseEntity*>>);
static_assert(std::is_same_v<decltype(GameSignals::OnChestBoxTakeDamage), rs::Event<BaseEntity*>>);
static_assert(std::is_same_v<decltype(GameSignals::OnChestBoxDie), rs::Event<BaseEntity*>>);
// The three fire request events carry the same glm::vec3, so a handler written for one fits the
// others.
static_assert(std::is_same_v<decltype(GameSignals::OnFireRequestDown), rs::Event<glm::vec3>>);
static_assert(std::is_same_v<decltype(GameSignals::OnFireRequestUp), rs::Event<glm::vec3>>);
static_assert(std::is_same_v<decltype(GameSignals::OnFireRequestHolding), rs::Event<glm::vec3>>);
// A pointer to const: subscribers can read the stage's entities through it but not change them.
static_assert(std::is_same_v<decltype(GameSignals::OnStageStarted), rs::Event<const StageEntities*>>);
// An empty argument list means the event is raised with no data; this and the next line pin that
// too.
static_assert(std::is_same_v<decltype(GameSignals::StartGame), rs::Event<>>);
static_assert(std::is_same_v<decltype(GameSignals::OnNewUpgradeAvailable), rs::Event<>>);

// The events differ in type, so their addresses are gathered as const void* to fit in one list.
TEST(GameSignals, HoldsTheTwentyEightEventsInTheirFixedOrder) {
  GameSignals s;
  // Members are laid out in declaration order, so addresses rising in this order prove it.
  const std::vector<const void*> inOrder = {&s.StartGame,
                                            &s.StartLevel,
                                            &s.OnLevelStarted,
                                            &s.OnLevelFailed,
                                            &s.OnLevelSucceed,
                                            &s.OnPlayerWeaponChanged,
                                            &s.OnPlayerWeaponUpgraded,
                                            &s.OnPlayerWeaponFired,
                                            &s.OnPlayerWeaponReload,
                                            &s.OnPlayerWeaponReloadStart,
                                            &s.OnPlayerWeaponDataUpgraded,
                                            &s.OnPlayerWeaponEvolved,
                                            &s.OnPlayerTakeDamage,
                                            &s.OnPlayerDead,
                                            &s.OnEnemyDied,
                                            &s.OnChestBoxTakeDamage,
                                            &s.OnChestBoxDie,
                                            &s.OnFireRequestDown,
                                            &s.OnFireRequestUp,
                                            &s.OnFireRequestHolding,
                                            &s.OnStageStarted,
                                            &s.OnStageSucceed,
                                            &s.OnStageFinish,
                                            &s.OnNextLevelClick,
                                            &s.OnTryAgainClick,
                                            &s.OnWeaponUpgradePanelVisibile,
                                            &s.OnWeaponUpgradePanelHidden,
                                            &s.OnNewUpgradeAvailable};
  // Stops the test here if the list above has gained or lost an entry, before its neighbours are
  // compared.
  ASSERT_EQ(inOrder.size(), 28u);
  // Compares each event with the one before it, hence the start at 1. The addresses are compared
  // as integers, and the message counts from 1: a failure at i = 1 reports event 2, StartLevel.
  for (size_t i = 1; i < inOrder.size(); ++i)
    EXPECT_LT(reinterpret_cast<uintptr_t>(inOrder[i - 1]), reinterpret_cast<uintptr_t>(inOrder[i]))
        << "event " << i + 1;
  // Nothing else hides between or after them.
  const size_t eventsSize = reinterpret_cast<uintptr_t>(&s.OnNewUpgradeAvailable) + sizeof(s.OnNewUpgradeAvailable) -
                            reinterpret_cast<uintptr_t>(&s.StartGame);
  // The left side is the offset of the first event plus the span from there to the end of the
  // last. A member declared after OnNewUpgradeAvailable would make sizeof larger than that sum.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(&s.StartGame) - reinterpret_cast<uintptr_t>(&s) + eventsSize,
            sizeof(GameSignals));
}

}  // namespace
}  // namespace game
