#pragma once
// The publisher SDK's QA pages on the debug options panel: the A/B test panel (every test asked
// about and this install's group, which QA can change) and the mediation debugger (whether an
// interstitial is available and how many were shown). Their openers point at these pages.
namespace rs::debug {
class DebugPanel;
}

namespace Corvale {

inline constexpr const char* kABTestPage = "A/B tests";
inline constexpr const char* kMediationDebuggerPage = "Mediation debugger";

// Adds the pages and points the SDK's openers at them for as long as the returned guard lives
// (keep it no longer than the panel's world).
class DebugPages {
 public:
  explicit DebugPages(rs::debug::DebugPanel& panel);
  ~DebugPages();
  DebugPages(const DebugPages&) = delete;
  DebugPages& operator=(const DebugPages&) = delete;
};

}  // namespace Corvale
