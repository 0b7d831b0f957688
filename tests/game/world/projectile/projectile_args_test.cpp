/*
 * Checks the damage of one projectile against a table of base damages, amounts and ratios.
 */
#include "game/world/projectile/projectile_args.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ProjectileArgs, DamageIsAShareOfTheBaseDamagePlusAPerProjectileBonus) {
  struct Case {
    int32_t baseDamage;
    int32_t amount;
    float ratio;
    int32_t damage;
  };
  // 40 / 4 + 0.25 x 40 x 4 = 50; 3.5 + 1.4 = 4.9 gives 4 and -4.5 gives -4, cut towards zero.
  for (const Case& c : {Case{40, 4, 0.25f, 50}, Case{25, 1, 0.0f, 25}, Case{10, 3, 0.0f, 3}, Case{10, 0, 0.5f, 0},
                        Case{7, 2, 0.1f, 4}, Case{-9, 2, 0.0f, -4}}) {
    ProjectileArgs args;
    args.baseDamage = c.baseDamage;
    args.projectileAmount = c.amount;
    args.perProjectileDamageRatio = c.ratio;
    EXPECT_EQ(args.damage(), c.damage) << c.baseDamage << "/" << c.amount << " ratio " << c.ratio;
  }
}

}  // namespace
}  // namespace game
