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
  // The balance the level began with: what the save file holds, and a failed try keeps.
  int32_t startBalance() const { return _start; }

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Show();

  rs::Ref<GameData> _gameData;
  int32_t _last = 0;
  int32_t _earned = 0;
  int32_t _start = 0;
};

}  // namespace game
