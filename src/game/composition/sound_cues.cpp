#include "game/composition/sound_cues.h"

#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"
#include "game/world/target/base_entity.h"
#include "platform/di/container.h"

namespace game {

void SoundCues::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

void SoundCues::OnCreate() {
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnEnemyDied.Subscribe(this, &SoundCues::OnEnemyDied);
  signals->OnPlayerTakeDamage.Subscribe(this, &SoundCues::OnPlayerTakeDamage);
  signals->OnPlayerWeaponDataUpgraded.Subscribe(this, &SoundCues::OnPlayerWeaponDataUpgraded);
  signals->OnPlayerWeaponEvolved.Subscribe(this, &SoundCues::OnPlayerWeaponEvolved);
  signals->OnLevelSucceed.Subscribe(this, &SoundCues::OnLevelSucceed);
  signals->OnLevelFailed.Subscribe(this, &SoundCues::OnLevelFailed);
}

void SoundCues::OnDestroy() {
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnEnemyDied.Unsubscribe(this, &SoundCues::OnEnemyDied);
  signals->OnPlayerTakeDamage.Unsubscribe(this, &SoundCues::OnPlayerTakeDamage);
  signals->OnPlayerWeaponDataUpgraded.Unsubscribe(this, &SoundCues::OnPlayerWeaponDataUpgraded);
  signals->OnPlayerWeaponEvolved.Unsubscribe(this, &SoundCues::OnPlayerWeaponEvolved);
  signals->OnLevelSucceed.Unsubscribe(this, &SoundCues::OnLevelSucceed);
  signals->OnLevelFailed.Unsubscribe(this, &SoundCues::OnLevelFailed);
}

void SoundCues::OnEnemyDied(BaseEntity* entity) {
  if (entity) PlaySoundAt(GetWorld(), sound::kEnemyDeath, entity->GetTransform().Position());
}

void SoundCues::OnPlayerTakeDamage() { PlaySound(GetWorld(), sound::kPlayerHurt); }
void SoundCues::OnPlayerWeaponDataUpgraded(WeaponKey, WeaponPartType) { PlaySound(GetWorld(), sound::kPurchase); }
void SoundCues::OnPlayerWeaponEvolved(WeaponKey) { PlaySound(GetWorld(), sound::kEvolve); }
void SoundCues::OnLevelSucceed() { PlaySound(GetWorld(), sound::kLevelWon); }
void SoundCues::OnLevelFailed() { PlaySound(GetWorld(), sound::kLevelFailed); }

}  // namespace game
