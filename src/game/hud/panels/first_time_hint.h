#pragma once
// Explains, once, what the player meets for the first time: the reload when the magazine first
// runs dry, and the rockets when the launcher is first bought. A banner under the top bar for a
// few seconds of real time; each hint is remembered with the preferences (a failed try, which
// takes back the save's progress, does not bring it back).
#include <string_view>

#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace game {

class GameSignals;

class FirstTimeHint : public rs::Component {
 public:
  static constexpr std::string_view kReloadKey = "hintReload";
  static constexpr std::string_view kRocketsKey = "hintRockets";
  static constexpr const char* kReloadText = "EMPTY! YOUR GUN RELOADS BY ITSELF";
  static constexpr const char* kRocketsText = "ROCKETS! THE LAST SHOTS OF EVERY MAGAZINE";

  rs::Ref<rs::SceneObject> banner;
  rs::Ref<rs::ui::Text> message;
  float seconds = 0.0f;  // on show

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnReloadStart() { ShowOnce(kReloadKey, kReloadText); }
  void OnPartBought(WeaponKey, WeaponPartType part);
  void ShowOnce(std::string_view key, const char* text);

  rs::Ref<GameSignals> _gameSignals;
  float _shownFor = -1.0f;  // real seconds; below 0 when hidden
};

}  // namespace game
