/*
 * Turns two game signals into banners, both passing through ShowOnce, which consults a stored flag
 * for each hint. The banner's age doubles as its on/off state: ShowOnce sets it to 0, Update
 * counts it up and hides the banner at the limit.
 */
#include "game/hud/panels/first_time_hint.h"

#include "game/content/signals/game_signals.h"
#include "platform/core/world.h"
#include "platform/prefs/preference_store.h"

namespace game {

void FirstTimeHint::Listen(GameSignals& signals, bool on) {
  signals.OnPlayerWeaponReloadStart.Link(on, this, &FirstTimeHint::OnReloadStart);
  signals.OnPlayerWeaponDataUpgraded.Link(on, this, &FirstTimeHint::OnPartBought);
}

void FirstTimeHint::OnCreate() {
  if (rs::SceneObject* b = banner.Get()) b->SetActive(false);
  SignalListener::OnCreate();
}

void FirstTimeHint::OnPartBought(WeaponKey, WeaponPartType part) {
  if (part == WeaponPartType::LAUNCHER) ShowOnce(kRocketsKey, kRocketsText);
}

void FirstTimeHint::ShowOnce(std::string_view key, const char* text) {
  rs::PreferenceStore& preferences = rs::PreferenceStore::Shared();
  if (preferences.GetInt(key, 0) != 0) return;
  // Marked as seen when the banner goes up, not when its time is over.
  preferences.SetInt(key, 1);
  if (rs::ui::Text* label = message.Get()) label->SetText(text);
  if (rs::SceneObject* b = banner.Get()) b->SetActive(true);
  // A second hint arriving while one is on show replaces its text and restarts the time.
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
