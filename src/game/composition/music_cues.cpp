#include "game/composition/music_cues.h"

#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace game {

void MusicCues::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

void MusicCues::OnCreate() {
  Play(sound::kMusicCalm);
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnLevelStarted.Subscribe(this, &MusicCues::OnLevelStarted);
  signals->OnStageStarted.Subscribe(this, &MusicCues::OnStageStarted);
  signals->OnStageSucceed.Subscribe(this, &MusicCues::OnStageSucceed);
  signals->OnLevelSucceed.Subscribe(this, &MusicCues::OnLevelEnded);
  signals->OnLevelFailed.Subscribe(this, &MusicCues::OnLevelEnded);
  signals->OnWeaponUpgradePanelVisibile.Subscribe(this, &MusicCues::OnUpgradePanelVisible);
  signals->OnWeaponUpgradePanelHidden.Subscribe(this, &MusicCues::OnUpgradePanelHidden);
}

void MusicCues::OnDestroy() {
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnLevelStarted.Unsubscribe(this, &MusicCues::OnLevelStarted);
  signals->OnStageStarted.Unsubscribe(this, &MusicCues::OnStageStarted);
  signals->OnStageSucceed.Unsubscribe(this, &MusicCues::OnStageSucceed);
  signals->OnLevelSucceed.Unsubscribe(this, &MusicCues::OnLevelEnded);
  signals->OnLevelFailed.Unsubscribe(this, &MusicCues::OnLevelEnded);
  signals->OnWeaponUpgradePanelVisibile.Unsubscribe(this, &MusicCues::OnUpgradePanelVisible);
  signals->OnWeaponUpgradePanelHidden.Unsubscribe(this, &MusicCues::OnUpgradePanelHidden);
}

void MusicCues::OnLevelStarted() { Play(sound::kMusicFight); }

void MusicCues::OnStageStarted(const StageEntities*) {
  _isFighting = true;
  Play(sound::kMusicFight);
}

void MusicCues::OnStageSucceed() { _isFighting = false; }

void MusicCues::OnLevelEnded() {
  _isFighting = false;
  Play(sound::kMusicCalm);
}

void MusicCues::OnUpgradePanelVisible() { Play(sound::kMusicCalm); }

// Between fights (an evolve, the level-end upgrades) the calm loop plays on until the next fight.
void MusicCues::OnUpgradePanelHidden() {
  if (_isFighting) Play(sound::kMusicFight);
}

void MusicCues::Play(std::string_view loop) {
  if (auto* audio = GetWorld().FindSystem<rs::audio::AudioSystem>()) audio->PlayMusic(loop);
}

}  // namespace game
