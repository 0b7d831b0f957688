#pragma once
// The single slot of an evolve stage: held, its bubble opens over it at once and money flows
// into the evolve after an eighth of a second.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {
class HoldButton;
}

namespace game::UI::Upgrade {

class ProgressUI;

class EvolveSlotUI : public rs::Component {
 public:
  float expandWaitSeconds = 0.0f;  // real seconds after a press before money flows (upgrade_screen.json)

  rs::Ref<HoldButton> holdButton;
  rs::Ref<ProgressUI> progressUI;

  bool isExpanded() const { return _isExpanded; }
  double nextValidInteractTime() const { return _nextValidInteractTime; }
  rs::Transform* progressRoot() const;
  bool canBeInteracted() const;

  void SetCurrentProgress(float progress, bool isInstant);
  void HideCurrentProgress();
  void CollapseInstant() { HideCurrentProgress(); }
  void Collapse();
  void Expand();

 protected:
  void OnCreate() override;

 private:
  double _nextValidInteractTime = 0.0;
  bool _isExpanded = false;
};

}  // namespace game::UI::Upgrade
