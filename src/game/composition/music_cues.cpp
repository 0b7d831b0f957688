/*
 * Turns level signals into a choice between two music loops. Listen links or unlinks the handlers,
 * and every handler that changes the music goes through Play. The _isFighting flag is the only
 * state: stage and level events set it, and closing the upgrade panel reads it to decide whether
 * the fight loop returns.
 */
#include "game/composition/music_cues.h"

#include "game/content/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace game {

void MusicCues::OnCreate() {
  Play(sound::kMusicCalm);
  SignalListener::OnCreate();
}

void MusicCues::Listen(GameSignals& signals, bool on) {
  signals.OnLevelStarted.Link(on, this, &MusicCues::OnLevelStarted);
  signals.OnStageStarted.Link(on, this, &MusicCues::OnStageStarted);
  signals.OnStageSucceed.Link(on, this, &MusicCues::OnStageSucceed);
  signals.OnLevelSucceed.Link(on, this, &MusicCues::OnLevelEnded);
  signals.OnLevelFailed.Link(on, this, &MusicCues::OnLevelEnded);
  signals.OnWeaponUpgradePanelVisibile.Link(on, this, &MusicCues::OnUpgradePanelVisible);
  signals.OnWeaponUpgradePanelHidden.Link(on, this, &MusicCues::OnUpgradePanelHidden);
}

void MusicCues::OnLevelStarted() { Play(sound::kMusicFight); }

void MusicCues::OnStageStarted(const StageEntities*) {
  _isFighting = true;
  Play(sound::kMusicFight);
}

// Only the flag changes here: the fight loop plays on after a won stage until the upgrade panel
// opens or the level ends.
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
  // Without an audio system the request is dropped.
  if (auto* audio = GetWorld().FindSystem<rs::audio::AudioSystem>()) audio->PlayMusic(loop);
}

}  // namespace game
