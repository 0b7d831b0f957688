#pragma once
// The bubble that opens over the level being paid while a slot is held: a fill of the paid
// fraction, the same as a whole percentage ("45 %"), and a pointer turned towards the bubble.
// Everything runs on the real clock, so it behaves the same while the game is slowed. The
// bubble, its pointer and the slot's icons share one local space (one parent).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game::UI::Upgrade {

class ProgressUI : public rs::Component {
 public:
  // Real seconds, from upgrade_screen.json: the fill's pace (fill units a second), the opening
  // and the first fill, and the waits before each when a held slot opens the bubble.
  float fillSpeed = 1.0f;
  float openSeconds = 0.0f;
  float fillSeconds = 0.0f;
  float openDelay = 0.0f;
  float fillDelay = 0.0f;

  rs::Ref<rs::ui::CanvasGroup> canvasGroup;
  rs::Ref<rs::ui::Image> fillImage;
  rs::Ref<rs::SceneObject> progressRoot;
  rs::Ref<rs::SceneObject> pointer;
  rs::Ref<rs::ui::Text> text;

  rs::Transform* progressVisualTransform() const;
  bool isVisible() const;

  void UpdateProgress(float progress, bool isInstant);
  void SetPosition(const glm::vec3& position);
  void ShowInstant(const glm::vec3& position);
  void Show(const glm::vec3& position);
  void Hide();

  // The signed angle in degrees about the screen's forward axis that turns the pointer's up
  // towards `target`, both in the bubble's local space.
  static float PointerAngle(const glm::vec3& pointerPosition, const glm::vec3& target);
  // "45 %" for a fill of 0.456.
  static std::string PercentText(float fillAmount);

 private:
  void Open(const glm::vec3& position, float openDelay, float fillDelay);
  void AimPointer(const glm::vec3& position);
  // The fill's tween to `end` on the real clock, rewriting the percentage as it goes.
  rs::tween::Tween TweenFill(rs::ui::Image& fill, float end, float seconds);
  void WriteText();

  float _currentProgress = 0.0f;
};

}  // namespace game::UI::Upgrade
