// The player's health in the HUD and the red edge flash of a hit: the pips follow every hit down
// to death and past it, the flash and its haptic tick come with each hit on the real clock
// whatever the game's speed, and the tick stays silent with haptics off.
#include <vector>

#include "game/hud/player_health/damage_flash.h"
#include "game/hud/player_health/player_health_panel.h"
#include "game/hud/screen/hud.h"
#include "game/hud/screen/hud_fixture.h"
#include "game/world/player_health/player_health_controller.h"
#include "platform/haptics/haptics.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace game::test {
namespace {

struct HealthLevel : HudScene {
  explicit HealthLevel(int maxHealth = 5) {
    auto& player = world.CreateObject("Player").AddComponent<PlayerHealthController>();
    player.maxHealth = maxHealth;
    health = &player;
    registrations.push_back(
        [](rs::di::ContainerBuilder& b) { b.RegisterComponentInHierarchy<PlayerHealthController>(); });
    hud = BuildHud(world, nullptr, HudTuning{});
    Build();
    Step();
  }
  PlayerHealthPanel& panel() { return *hud.playerHealth; }
  float flashAlpha() { return hud.damageFlash->edge->alpha; }
  int litPips() {
    int lit = 0;
    for (const rs::Ref<rs::ui::Image>& pip : panel().pips()) lit += pip->color.r > 0.5f;
    return lit;
  }
  uint64_t ticks() { return world.FindSystem<rs::Haptics>()->ImpactCount(); }

  HudPieces hud;
  PlayerHealthController* health = nullptr;
};

TEST(PlayerHealthPanel, ThePipsFollowEveryHitDownToDeathAndPastIt) {
  HealthLevel scene;
  ASSERT_EQ(scene.panel().pips().size(), 5u);
  EXPECT_EQ(scene.panel().shownHealth(), 5);
  EXPECT_EQ(scene.litPips(), 5);

  struct Step {
    int damage;
    int shown;
  };
  // Health 5 -> 4 -> 1 -> 0 -> -1: never fewer than no pips lit.
  for (const Step& step : {Step{1, 4}, Step{3, 1}, Step{1, 0}, Step{1, 0}}) {
    scene.health->TakeDamage(step.damage);
    scene.Run(0.5f);
    EXPECT_EQ(scene.panel().shownHealth(), step.shown);
    EXPECT_EQ(scene.litPips(), step.shown);
    // Lit pips come first, left to right.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scene.panel().pips()[i]->color.r > 0.5f, i < step.shown) << i;
    // The heart keeps beating on the last point only, and greys out with the player's death.
    auto* tweens = scene.world.FindSystem<rs::tween::TweenSystem>();
    rs::Transform& heart = scene.panel().heart->GetTransform();
    EXPECT_EQ(tweens->IsTweening(heart), step.shown == 1) << step.shown;
    EXPECT_EQ(scene.panel().heart->color.r == 1.0f, step.shown > 0);
  }
}

TEST(PlayerHealthPanel, AsManyPipsAsPointsFitTheRow) {
  HealthLevel scene(12);
  ASSERT_EQ(scene.panel().pips().size(), 12u);
  scene.Step();
  const float left = scene.panel().pips().front()->GetUiRect()->WorldRect().min.x;
  const float right = scene.panel().pips().back()->GetUiRect()->WorldRect().max.x;
  const rs::ui::Rect row = scene.panel().pipRoot->Object().GetComponent<rs::ui::UiRect>()->WorldRect();
  EXPECT_GE(left, row.min.x - 0.5f);
  EXPECT_LE(right, row.max.x + 0.5f);
}

TEST(DamageFlash, AHitFlashesTheEdgeOnTheRealClockWithAHapticTick) {
  struct Case {
    const char* name;
    float timeScale;
    bool haptics;
  };
  for (const Case& c : {Case{"normal speed", 1.0f, true}, Case{"the upgrade screen's slow motion", 0.1f, true},
                        Case{"frozen, haptics off", 0.0f, false}}) {
    SCOPED_TRACE(c.name);
    HealthLevel scene;
    scene.world.FindSystem<rs::Haptics>()->SetHapticsEnabled(c.haptics);
    scene.world.GetClock().SetTimeScale(c.timeScale);
    EXPECT_EQ(scene.flashAlpha(), 0.0f) << "unseen until a hit";
    const uint64_t ticks = scene.ticks();

    scene.health->TakeDamage(1);
    EXPECT_EQ(scene.ticks(), ticks + (c.haptics ? 1 : 0));
    scene.Run(scene.hud.damageFlash->riseSeconds);
    EXPECT_NEAR(scene.flashAlpha(), scene.hud.damageFlash->peakAlpha, 0.05f);
    // The rim lets taps through to the game.
    const glm::vec2 centre(scene.world.GetScreen().width * 0.5f, scene.world.GetScreen().height * 0.5f);
    EXPECT_FALSE(scene.world.FindSystem<rs::ui::UiSystem>()->IsPointerOverUi(centre));
    // A second hit mid-flash flashes again, with its own tick.
    scene.Run(0.2f);
    scene.health->TakeDamage(1);
    EXPECT_EQ(scene.ticks(), ticks + (c.haptics ? 2 : 0));
    scene.Run(scene.hud.damageFlash->riseSeconds);
    EXPECT_NEAR(scene.flashAlpha(), scene.hud.damageFlash->peakAlpha, 0.05f);
    scene.Run(scene.hud.damageFlash->fadeSeconds + 0.05f);
    EXPECT_EQ(scene.flashAlpha(), 0.0f);
  }
}

}  // namespace
}  // namespace game::test
