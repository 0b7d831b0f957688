// The HUD's answer to hits on real enemies: a marker and the damage for every hit, the head-shot
// callout and the kill's hit stop, counted as a headless report counts them.
#include <array>
#include <string>

#include "game/hud/feedback/feedback_options.h"
#include "game/hud/feedback/hit_feedback_panel.h"
#include "game/hud/screen/hud.h"
#include "game/world/damage/i_damageable.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/target/damageable_body_piece.h"
#include "game/world/target/enemy.h"
#include "game/world/target/target_templates.h"
#include "hud_fixture.h"
#include "platform/puppet/puppet.h"

namespace game::test {
namespace {

// Spawns real enemies into a built HUD scene, damages them through the same interface a weapon
// would use, and tallies what the HUD reports showing. A hit goes from Hit to the body part's
// TakeDamage, and whatever feedback follows comes back through OnFeedbackShown into the shown
// counters. The tests compare those counters with the panel's pooled pieces, so a report without a
// visible piece fails too. Counters are never reset, so cases that need a clean count build a
// fresh scene.
struct FightHud : HudScene {
  FightHud() {
    RegisterTargetTemplates(world.Templates(), ShippedTargetTuning());
    world.CreateObject("Player").AddComponent<PlayerHealthController>().maxHealth = 10;
    shot = &world.CreateObject("Shot");
    // Build runs these registrations while it assembles the container, so they must be added
    // before it; the options can be resolved only afterwards.
    registrations.push_back([](rs::di::ContainerBuilder& b) {
      b.RegisterScoped<FeedbackOptions>();
      b.RegisterComponentInHierarchy<PlayerHealthController>();
    });
    hud = BuildHud(world, nullptr, ShippedHudTuning());
    Build();
    signals->OnFeedbackShown.Subscribe(this, &shown, [this](FeedbackKind kind) { ++shown[static_cast<size_t>(kind)]; });
    options = container->Resolve<FeedbackOptions>();
  }

  // Needs Build to have run, since the enemy is spawned through the container.
  Enemy& SpawnEnemy(const std::string& kind, float x = 0.0f) {
    rs::SceneObject* object = container->Spawn(kind);
    object->GetTransform().SetPosition({x, 0.0f, -2.0f});
    return *object->GetComponent<Enemy>();
  }
  // A hit on the named muscle from just in front, as a blast or a shot without a landing point.
  void Hit(Enemy& enemy, int damage, const char* muscle) {
    // The muscle name must exist on the rig and its object must carry an IDamageable: neither
    // lookup is checked for null.
    rs::Transform& at = *enemy.ragrig()->FindMuscle(muscle)->transform.Get();
    // Two units along +z puts the shot on the camera's side of the enemy, which stands at z = -2.
    shot->GetTransform().SetPosition(at.Position() + glm::vec3(0, 0, 2));
    at.Object().GetComponent<IDamageable>()->TakeDamage(damage, shot);
  }
  int Shown(FeedbackKind kind) const { return shown[static_cast<size_t>(kind)]; }
  // The pool pieces on show.
  static int OnShow(const std::vector<HitFeedbackPanel::Piece>& pool) {
    // Pieces stay in the pool when hidden, so alpha above zero, not the pool's size, tells which
    // are visible.
    int count = 0;
    for (const HitFeedbackPanel::Piece& piece : pool) count += piece.group->alpha > 0.0f ? 1 : 0;
    return count;
  }
  const HitFeedbackPanel& panel() const { return *hud.hitFeedback.Get(); }

  HudPieces hud;
  rs::SceneObject* shot = nullptr;
  FeedbackOptions* options = nullptr;
  // Indexed by the FeedbackKind value, so each kind raised must lie between 0 and 6.
  std::array<int, 7> shown{};
};

TEST(HitFeedback, EveryHitShowsAMarkerAndTheDamageItDid) {
  struct Case {
    const char* name;
    const char* kind;
    const char* muscle;
    int damage;
    const char* number;  // what the number reads
    bool head;           // red marker, big red number
    bool blocked;        // a helmet's grey number
  };
  const Case cases[] = {
      {"a body hit", "Enemy", "Spine", 3, "3", false, false},
      {"a head hit (the kill)", "Enemy", "Head", 100, "", true, false},
      {"a hit on the helmet", "EnemyHelmet", "Head", 2, "", true, true},
  };
  for (const Case& c : cases) {
    // A new scene per case starts the counts at zero and lets the checks below read slot 0 of each
    // pool.
    FightHud s;
    Enemy& enemy = s.SpawnEnemy(c.kind);
    s.Step();
    const int health = enemy.currentHealth;
    // Read from the spawned enemy, so the expected number follows the shipped tuning.
    const float multiplier =
        enemy.ragrig()->FindMuscle(c.muscle)->transform->Object().GetComponent<DamageableBodyPiece>()->damageMultiplier;
    s.Hit(enemy, c.damage, c.muscle);
    EXPECT_EQ(s.Shown(FeedbackKind::HitMarker), 1) << c.name;
    EXPECT_EQ(s.Shown(FeedbackKind::DamageNumber), 1) << c.name;
    EXPECT_EQ(s.Shown(FeedbackKind::ImpactBurst), 1) << c.name;
    ASSERT_EQ(FightHud::OnShow(s.panel().markers), 1) << c.name;
    ASSERT_EQ(FightHud::OnShow(s.panel().numbers), 1) << c.name;
    const HitFeedbackPanel::Piece& number = s.panel().numbers[0];
    const HitFeedbackTuning& tuning = s.panel().tuning;
    // An empty number means it is worked out here: 0 when blocked, otherwise damage times
    // multiplier with the fraction dropped, so 3 at 1.5 would read 4.
    const std::string expected =
        *c.number ? c.number
                  : std::to_string(c.blocked ? 0 : static_cast<int>(static_cast<float>(c.damage) * multiplier));
    EXPECT_EQ(number.label->text, expected) << c.name << " (health " << health << ")";
    EXPECT_EQ(number.label->fontSize, c.head ? tuning.headNumberFontSize : tuning.numberFontSize) << c.name;
    EXPECT_EQ(number.label->color, c.blocked ? tuning.blockedNumberColor
                                   : c.head  ? tuning.headNumberColor
                                             : tuning.numberColor)
        << c.name;
    EXPECT_EQ(s.panel().markers[0].strokes[0]->color, c.head ? tuning.headMarkerColor : tuning.markerColor) << c.name;
    // They fade on the real clock and the pool takes them back.
    s.Run(tuning.numberSeconds + 0.05f);
    EXPECT_EQ(FightHud::OnShow(s.panel().markers), 0) << c.name;
    EXPECT_EQ(FightHud::OnShow(s.panel().numbers), 0) << c.name;
  }
}

TEST(HitFeedback, MoreHitsThanThePoolHoldsStillEachShowAMarkerAndANumber) {
  FightHud s;
  Enemy& enemy = s.SpawnEnemy("EnemyHeavy");
  enemy.maxHealth = enemy.currentHealth = 100000;  // nobody dies
  s.Step();
  // Exceeds either pool whatever their sizes: pools of 8 and 6 would give 17 hits. No frame runs
  // between the hits, so no piece gets time to fade.
  const int hits = static_cast<int>(s.panel().numbers.size() + s.panel().markers.size()) + 3;
  // Damage grows by one each hit, so the last deals exactly the hit count and its number can't be
  // mistaken for an earlier one.
  for (int i = 0; i < hits; ++i) s.Hit(enemy, 1 + i, "Spine");
  EXPECT_EQ(s.Shown(FeedbackKind::HitMarker), hits);
  EXPECT_EQ(s.Shown(FeedbackKind::DamageNumber), hits);
  EXPECT_EQ(FightHud::OnShow(s.panel().markers), static_cast<int>(s.panel().markers.size()));
  // The newest number holds the last hit's damage: the oldest was taken for it.
  bool lastShown = false;
  for (const HitFeedbackPanel::Piece& number : s.panel().numbers)
    lastShown = lastShown || number.label->text == std::to_string(static_cast<int>(1.0f * hits));
  EXPECT_TRUE(lastShown);
  EXPECT_EQ(s.Shown(FeedbackKind::KillShake), 0);
  EXPECT_EQ(s.Shown(FeedbackKind::HeadShotCallout), 0);
}

TEST(HitFeedback, AKillHoldsTheGameStillAMomentAndAHeadShotKillCallsItOut) {
  struct Case {
    const char* muscle;
    bool killJolt;
    bool callout;
  };
  // The third case shows that the callout doesn't depend on the kill jolt option.
  for (const Case c : {Case{"Head", true, true}, Case{"Spine", true, false}, Case{"Head", false, true}}) {
    FightHud s;
    s.options->killJolt = c.killJolt;
    Enemy& enemy = s.SpawnEnemy("Enemy");
    s.Step();
    s.Hit(enemy, 1000, c.muscle);
    ASSERT_TRUE(enemy.isDead());
    const std::string name = std::string(c.muscle) + (c.killJolt ? "" : " without the jolt");
    EXPECT_EQ(s.Shown(FeedbackKind::HeadShotCallout), c.callout ? 1 : 0) << name;
    EXPECT_EQ(s.panel().callout.group->alpha > 0.0f, c.callout) << name;
    EXPECT_EQ(s.Shown(FeedbackKind::KillShake), c.killJolt ? 1 : 0) << name;
    const double before = s.world.GetClock().GameTime();
    s.Step();
    // Exact equality works because a stopped clock adds nothing. Without the jolt, game time must
    // move on within this one frame, even in slow motion.
    EXPECT_EQ(s.world.GetClock().GameTime() == before, c.killJolt) << name << ": the hit stop";
    // Run counts fixed frames of 1/60 second, so the wait is as long whatever the time scale.
    s.Run(s.panel().tuning.hitStopSeconds + 0.4f);  // the head shot's slow motion ends too
    EXPECT_EQ(s.world.GetClock().TimeScale(), 1.0f) << name;
  }
}

}  // namespace
}  // namespace game::test
