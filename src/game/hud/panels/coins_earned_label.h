#pragma once
// Counts the money the player earns in this level (every rise of the balance; spending on
// upgrades does not take it back) and writes it as "+N" into a label, for the success panel.
#include <cstdint>

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace game {

class GameData;

class CoinsEarnedLabel : public rs::Component {
 public:
  rs::Ref<rs::ui::Text> label;

  int32_t earned() const { return _earned; }

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Show();

  rs::Ref<GameData> _gameData;
  int32_t _last = 0;
  int32_t _earned = 0;
};

}  // namespace game
