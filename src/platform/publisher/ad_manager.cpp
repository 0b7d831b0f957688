/*
 * Runs one interstitial at a time between the game and an attached view: a request either calls
 * the game back at once or starts a showing, which the view's close call ends.
 */
#include "platform/publisher/ad_manager.h"

#include <memory>
#include <utility>

#include "platform/log/log.h"

namespace Corvale {

AdManager& AdManager::Instance() {
  static AdManager manager;
  return manager;
}

bool AdManager::IsInterstitialAvailable() const { return _testAds && _view != nullptr && !_showing; }

void AdManager::ShowInterstitialAd(const std::string& source, std::function<void()> closedCallback) {
  if (!IsInterstitialAvailable()) {
    rs::log::Warning("AdManager: no interstitial available for \"{}\"; going on", source);
    if (closedCallback) closedCallback();
    return;
  }
  _showing = true;
  ++_shown;
  const int id = ++_showingId;
  rs::log::Info("AdManager: showing interstitial for \"{}\"", source);
  // The view may call close more than once (a double tap); the game hears it once.
  auto callback = std::make_shared<std::function<void()>>(std::move(closedCallback));
  _view->Show(source, [this, id, callback, source] {
    // A second close finds _showing false; a close left over from showing 1 finds _showingId at 2.
    // Both are dropped.
    if (id != _showingId || !_showing) return;
    _showing = false;
    rs::log::Info("AdManager: interstitial for \"{}\" closed", source);
    // Emptied before it runs, with _showing already false, so the callback may ask for the next
    // advert.
    if (*callback) std::exchange(*callback, nullptr)();
  });
}

void AdManager::ShowMediationDebugger() {
  if (_debuggerOpener) {
    _debuggerOpener();
  } else {
    rs::log::Info("AdManager: the mediation debugger has nowhere to open");
  }
}

}  // namespace Corvale
