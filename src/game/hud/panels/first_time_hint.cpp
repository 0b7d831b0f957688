#include "game/hud/panels/first_time_hint.h"

#include "game/content/signals/game_signals.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/prefs/preference_store.h"

namespace game {

void FirstTimeHint::Inject(rs::di::Resolver& resolver) { _gameSignals = resolver.ResolveRef<GameSignals>(); }

void FirstTimeHint::OnCreate() {
  if (rs::SceneObject* b = banner.Get()) b->SetActive(false);
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnPlayerWeaponReloadStart.Subscribe(this, &FirstTimeHint::OnReloadStart);
  signals->OnPlayerWeaponDataUpgraded.Subscribe(this, &FirstTimeHint::OnPartBought);
}

void FirstTimeHint::OnDestroy() {
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  signals->OnPlayerWeaponReloadStart.Unsubscribe(this, &FirstTimeHint::OnReloadStart);
  signals->OnPlayerWeaponDataUpgraded.Unsubscribe(this, &FirstTimeHint::OnPartBought);
}

void FirstTimeHint::OnPartBought(WeaponKey, WeaponPartType part) {
  if (part == WeaponPartType::LAUNCHER) ShowOnce(kRocketsKey, kRocketsText);
}

void FirstTimeHint::ShowOnce(std::string_view key, const char* text) {
  rs::PreferenceStore& preferences = rs::PreferenceStore::Shared();
  if (preferences.GetInt(key, 0) != 0) return;
  preferences.SetInt(key, 1);
  if (rs::ui::Text* label = message.Get()) label->SetText(text);
  if (rs::SceneObject* b = banner.Get()) b->SetActive(true);
  _shownFor = 0.0f;
}

void FirstTimeHint::Update() {
  if (_shownFor < 0.0f) return;
  _shownFor += GetWorld().GetClock().RealDeltaTime();
  if (_shownFor < seconds) return;
  _shownFor = -1.0f;
  if (rs::SceneObject* b = banner.Get()) b->SetActive(false);
}

}  // namespace game
