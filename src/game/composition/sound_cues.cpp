/*
 * Maps game signals to one-shot sounds, with no state of its own. Listen is the single table of
 * links, used for both linking and unlinking, so a new cue needs a handler and one line there.
 */
#include "game/composition/sound_cues.h"

#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"
#include "game/world/target/base_entity.h"

namespace game {

void SoundCues::Listen(GameSignals& signals, bool on) {
  signals.OnEnemyDied.Link(on, this, &SoundCues::OnEnemyDied);
  signals.OnPlayerTakeDamage.Link(on, this, &SoundCues::OnPlayerTakeDamage);
  signals.OnPlayerWeaponDataUpgraded.Link(on, this, &SoundCues::OnPlayerWeaponDataUpgraded);
  signals.OnPlayerWeaponEvolved.Link(on, this, &SoundCues::OnPlayerWeaponEvolved);
  signals.OnLevelSucceed.Link(on, this, &SoundCues::OnLevelSucceed);
  signals.OnLevelFailed.Link(on, this, &SoundCues::OnLevelFailed);
}

void SoundCues::OnEnemyDied(BaseEntity* entity) {
  // The death sound is played at the enemy's position, so a signal without an entity makes no
  // sound. The other cues have no place in the world.
  if (entity) PlaySoundAt(GetWorld(), sound::kEnemyDeath, entity->GetTransform().Position());
}

void SoundCues::OnPlayerTakeDamage() { PlaySound(GetWorld(), sound::kPlayerHurt); }
void SoundCues::OnPlayerWeaponDataUpgraded(WeaponKey, WeaponPartType) { PlaySound(GetWorld(), sound::kPurchase); }
void SoundCues::OnPlayerWeaponEvolved(WeaponKey) { PlaySound(GetWorld(), sound::kEvolve); }
void SoundCues::OnLevelSucceed() { PlaySound(GetWorld(), sound::kLevelWon); }
void SoundCues::OnLevelFailed() { PlaySound(GetWorld(), sound::kLevelFailed); }

}  // namespace game
