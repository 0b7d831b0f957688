#pragma once
// Explains, once, what the player meets for the first time: the reload when the magazine first
// runs dry, and the rockets when the launcher is first bought. A banner under the top bar for a
// few seconds of real time; each hint is remembered with the preferences (a failed try, which
// takes back the save's progress, does not bring it back).
#include <string_view>

#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "game/content/signals/signal_listener.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace game {

class FirstTimeHint : public SignalListener {
 public:
  static constexpr std::string_view kReloadKey = "hintReload";
  static constexpr std::string_view kRocketsKey = "hintRockets";
  static constexpr const char* kReloadText = "EMPTY! YOUR GUN RELOADS BY ITSELF";
  static constexpr const char* kRocketsText = "ROCKETS! THE LAST SHOTS OF EVERY MAGAZINE";

  rs::Ref<rs::SceneObject> banner;  // all that is drawn: the pill, its shadow and the message
  rs::Ref<rs::ui::Text> message;
  float seconds = 0.0f;  // on show

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnReloadStart() { ShowOnce(kReloadKey, kReloadText); }
  void OnPartBought(WeaponKey, WeaponPartType part);
  void ShowOnce(std::string_view key, const char* text);

  float _shownFor = -1.0f;  // real seconds; below 0 when hidden
};

}  // namespace game
