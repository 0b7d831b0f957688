#pragma once
// Tells the player, once, that progress cannot be saved and why (full or read-only storage):
// a banner across the top of the HUD for a few seconds. The game goes on with the progress in
// memory; see AutoSaveDataAsset.
#include <string>

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace game {

class GameData;

class SaveProblemNotice : public rs::Component {
 public:
  static constexpr float kShowSeconds = 6.0f;  // real time

  rs::Ref<rs::SceneObject> banner;  // shown while the notice is up
  rs::Ref<rs::ui::Text> message;

  void Inject(rs::di::Resolver& resolver) override;

  // "PROGRESS CANNOT BE SAVED" and the cause.
  static std::string Text(const std::string& cause);

 protected:
  void Start() override;
  void Update() override;

 private:
  rs::Ref<GameData> _gameData;
  double _hideTime = -1.0;
};

}  // namespace game
