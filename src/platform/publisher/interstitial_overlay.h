#pragma once
// The stand-in interstitial, shown only with test adverts on: an opaque screen over everything
// holding a test advert card, kept across scene loads. Its close button takes a press only once
// AdManager::kCloseDelaySeconds of real time have passed, as a real advert's does; with autoClose (headless runs) it
// closes itself then.
#include <functional>

#include "platform/core/scene_object.h"
#include "platform/publisher/ad_manager.h"

namespace rs::ui {
class Button;
class Text;
}  // namespace rs::ui

namespace Corvale {

class InterstitialOverlay : public rs::Component, public IInterstitialView {
 public:
  // Builds the overlay (hidden) on a kept object of `world` and attaches it to the AdManager.
  static InterstitialOverlay& Create(rs::World& world, bool autoClose);

  void Show(std::string_view source, std::function<void()> close) override;
  bool IsShowing() const { return static_cast<bool>(_close); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void TryClose();
  double Elapsed() const;

  bool _autoClose = false;
  double _shownAt = 0.0;
  std::function<void()> _close;
  rs::Ref<rs::SceneObject> _card;
  rs::Ref<rs::ui::Text> _closeLabel;
};

}  // namespace Corvale
