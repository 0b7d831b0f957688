#pragma once
// The publisher SDK's advert manager, as this build carries it: there are no real adverts, so it
// behaves as an ad network with no fill (no interstitial is ever available) unless QA turns on
// test adverts on the debug panel; the interstitial flow the game depends on is then whole. An
// interstitial covers the screen until
// the player closes it (the close button takes a press only after kCloseDelaySeconds of real
// time; headless runs close it themselves after that delay), and the closed callback then runs
// exactly once.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Corvale {

// Puts an interstitial on screen and calls `close` once when it has been closed.
class IInterstitialView {
 public:
  virtual ~IInterstitialView() = default;
  virtual void Show(std::string_view source, std::function<void()> close) = 0;
};

class AdManager {
 public:
  static constexpr float kCloseDelaySeconds = 2.0f;

  static AdManager& Instance();

  // An advert can be shown now: test adverts are on, a view is attached and none is on screen.
  bool IsInterstitialAvailable() const;
  // The debug panel's switch: off (the default) there is no fill.
  void SetTestAdsEnabled(bool enabled) { _testAds = enabled; }
  bool TestAdsEnabled() const { return _testAds; }
  bool IsShowingInterstitial() const { return _showing; }
  // `source` names where in the game it is shown (the level id). When no advert can be shown
  // the callback runs at once, so a caller never waits for nothing.
  void ShowInterstitialAd(const std::string& source, std::function<void()> closedCallback);

  // The app attaches the overlay; null detaches it (an advert on screen still closes normally).
  void SetInterstitialView(IInterstitialView* view) { _view = view; }
  IInterstitialView* InterstitialView() const { return _view; }

  // The mediation SDK's debugger: whoever shows it (the debug panel) sets the opener.
  void ShowMediationDebugger();
  void SetMediationDebuggerOpener(std::function<void()> opener) { _debuggerOpener = std::move(opener); }
  int InterstitialsShown() const { return _shown; }

 private:
  IInterstitialView* _view = nullptr;
  std::function<void()> _debuggerOpener;
  bool _showing = false;
  bool _testAds = false;
  int _shown = 0;
  // Which showing a close belongs to, so a late close of an old advert cannot end a new one.
  int _showingId = 0;
};

}  // namespace Corvale
