#pragma once
// One part's slot on the upgrade screen. Collapsed it shows its face (the level being paid, the
// level markers, the paid fill, the price still missing); held, it expands: the row of level
// icons slides out of the face and the progress bubble opens over the level being paid. The
// slot only shows; the upgrade panel decides and spends.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace game {
class HoldButton;
}

namespace game::UI::Upgrade {

class ProgressUI;
class UpgradeIcon;
class UpgradeRootUI;

class UpgradeSlotUI : public rs::Component {
 public:
  // The template's look (upgrade_screen.json): the alpha while another slot is held, the price's
  // colour when the player can pay it and when not.
  float dimAlpha = 1.0f;
  rs::ui::Color affordablePriceColor{1.0f};
  rs::ui::Color dearPriceColor{1.0f};
  // Real seconds: the row's slide, and the wait after opening before the slot spends (no
  // spending while the row opens).
  float slideSeconds = 0.0f;
  float expandWaitSeconds = 0.0f;

  rs::Ref<rs::ui::CanvasGroup> canvasGroup;
  rs::Ref<HoldButton> holdButton;
  std::vector<rs::Ref<UpgradeIcon>> upgradeIcons;
  rs::Ref<ProgressUI> progressUI;
  rs::Ref<UpgradeRootUI> upgradeRootUI;
  rs::Ref<rs::ui::Text> remainingPrice;
  // What the slot covers when held open (its row of level icons and the bubble over the highest),
  // in its own units around its centre: the screen keeps all of it clear of the HUD.
  rs::ui::Rect expandedReach;

  bool isExpanded() const { return _isExpanded; }
  int activeOption() const { return _activeOption; }
  double nextValidInteractTime() const { return _nextValidInteractTime; }
  rs::Transform* progressRoot() const;
  bool canBeInteracted() const;

  void SetUpgradeIcon(const std::vector<rs::ui::Sprite>& sprites);
  void Dim() { SetAlpha(dimAlpha); }
  void UnDim() { SetAlpha(1.0f); }
  void Hide() { SetAlpha(0.0f); }
  void SetCurrentProgress(float progress, int remaining, bool isInstant);
  void HideCurrentProgress();
  void SetActiveOption(int index);
  // The price reads gold when the player can pay it, red when not.
  void ShowAffordable(bool affordable);
  void CollapseInstant();
  void Collapse();
  void Expand();

 protected:
  void OnCreate() override;

 private:
  void SetAlpha(float alpha);
  void UpdateProgressPosition();
  glm::vec3 FacePosition() const;
  // Where the progress bubble stands over the current level's icon; none before a level is set.
  std::optional<glm::vec3> ActiveOptionPosition() const;

  std::vector<glm::vec3> _upgradeIconsStartPosition;
  double _nextValidInteractTime = 0.0;
  int _activeOption = -1;
  bool _isExpanded = false;
};

}  // namespace game::UI::Upgrade
