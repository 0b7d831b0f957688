#pragma once
// One stage's marker on the level progress bar: coming, current or completed. A marker punches
// its scale only when its state changes; setting the state it already has just refreshes the
// face and the highlight.
#include <cstdint>

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"

namespace game::UI::LevelProgress {

class ProgressUI : public rs::Component {
 public:
  static constexpr int32_t kDisabled = 0;
  static constexpr int32_t kCurrent = 1;
  static constexpr int32_t kCompleted = 2;

  rs::Ref<rs::ui::Image> image;
  rs::ui::Sprite completedSprite;
  rs::ui::Sprite backgroundSprite;
  rs::Ref<rs::SceneObject> currentObject;

  void SetCurrent();
  void SetDisabled();
  void SetCompleted();

  int32_t lastState() const { return _lastState; }

 private:
  void Show(int32_t state, const rs::ui::Sprite& face);

  int32_t _lastState = kDisabled;
};

}  // namespace game::UI::LevelProgress
