/*
 * Turns hits on a money box into health loss, feedback and signals. TakeDamage lowers the health
 * by one, calls OnDamageTaken for the flash and the punch, and on the last hit goes on to Die and
 * the dead material. LateUpdate ends the flash, using the time that OnDamageTaken stored.
 */
#include "game/world/target/money_box.h"

#include "game/content/signals/game_signals.h"
#include "game/world/target/hit_flash.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {
constexpr float kPunchScale = 0.35f;
constexpr float kPunchSeconds = 0.25f;
}  // namespace

void MoneyBox::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

void MoneyBox::OnCreate() {
  BaseEntity::OnCreate();
  _awakeScale = GetTransform().LocalScale();
  if (meshRenderers.empty()) {
    std::vector<rs::MeshRenderer*> found;
    Object().GetComponentsInChildren<rs::MeshRenderer>(found, /*includeInactive=*/true);
    for (rs::MeshRenderer* r : found) meshRenderers.emplace_back(r);
  }
  ShowMaterial(meshRenderers, defaultMaterial);
}

void MoneyBox::TakeDamage(int damage, float damageMultiplier, rs::SceneObject* source, BodyPiece bodyPiece) {
  if (damage == 0 || isDead()) return;
  // A box counts hits, not damage: its health is the number of hits it takes.
  currentHealth -= 1;
  OnDamageTaken(1, source, bodyPiece);
  OnDamage.Raise(this);
  // With health 2, the first hit leaves 1 and returns here; the second leaves 0 and breaks the
  // box.
  if (currentHealth > 0) return;
  Die(source, damageMultiplier);
  MarkDead();
  OnDead.Raise(this);
  // Replaces the hit flash for good.
  ShowMaterial(meshRenderers, deadMaterial);
}

void MoneyBox::OnDamageTaken(int, rs::SceneObject*, BodyPiece) {
  ShowMaterial(meshRenderers, hitMaterial);
  _hitTime = static_cast<float>(GetWorld().GetClock().GameTime());
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  rs::Transform& t = GetTransform();
  // A hit during a running punch would otherwise start from a stretched scale, and the box would
  // drift from its awake size.
  tweens.KillTweensOf(t);
  t.SetLocalScale(_awakeScale);
  tweens.PunchScale(t, glm::vec3(kPunchScale), kPunchSeconds, 0, 0.0f);
  if (GameSignals* signals = _gameSignals.Get()) signals->OnChestBoxTakeDamage.Raise(this);
}

void MoneyBox::Die(rs::SceneObject*, float) {
  if (GameSignals* signals = _gameSignals.Get()) signals->OnChestBoxDie.Raise(this);
}

void MoneyBox::LateUpdate() {
  // A dead box stops here, or the pending flash would put the default material back.
  if (isDead()) return;
  if (HitFlashEnded(_hitTime, GetWorld().GetClock().GameTime())) ShowMaterial(meshRenderers, defaultMaterial);
}

}  // namespace game
