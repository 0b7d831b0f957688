/*
 * Takes a player of one health through two hits and a bare death call, counting how often the
 * damage and death events fire.
 */
#include "game/world/player_health/player_health_controller.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace game {
namespace {

TEST(PlayerHealth, EveryHitReportsAndEveryHitAtOrBelowZeroReportsDeathAgain) {
  rs::World world;
  auto& health = world.CreateObject("Player").AddComponent<PlayerHealthController>();
  EXPECT_EQ(health.currentHealth, health.maxHealth);
  health.currentHealth = 1;
  int damaged = 0, died = 0;
  health.OnPlayerTakeDamage.Subscribe(&health, &damaged, [&] { ++damaged; });
  health.OnPlayerDead.Subscribe(&health, &died, [&] { ++died; });
  // Health goes 1 to 0 to -1: it is not clamped, and both results count as dead, so two deaths are
  // reported.
  health.TakeDamage(1);
  health.TakeDamage(1);
  EXPECT_EQ(health.currentHealth, -1);
  EXPECT_EQ(damaged, 2);
  EXPECT_EQ(died, 2);
  EXPECT_TRUE(health.isDead());

  health.OnDead();  // raised from scene events: health untouched
  EXPECT_EQ(died, 3);
  EXPECT_EQ(health.currentHealth, -1);
}

}  // namespace
}  // namespace game
