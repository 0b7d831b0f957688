/*
 * Registers two ImGui pages that read and change the SDK's state directly on each draw, and sets
 * the openers that lead to them. The draw functions keep nothing of their own between frames.
 */
#include "platform/publisher/debug_pages.h"

#include <imgui.h>

#include "platform/debug/debug_panel.h"
#include "platform/publisher/ad_manager.h"
#include "platform/publisher/analytics.h"

namespace Corvale {
namespace {

void DrawABTests() {
  // A copy of the list, so calls made in the loop cannot disturb the iteration.
  const auto tests = Analytics::KnownABTests();
  if (tests.empty()) ImGui::TextUnformatted("No A/B test has been asked about yet.");
  for (const std::string& test : tests) {
    int group = Analytics::GetGroupForABTest(test);
    ImGui::PushID(test.c_str());
    // A group below zero is stored as 0, so entering -1 gives 0; there is no upper limit.
    if (ImGui::InputInt(test.c_str(), &group)) Analytics::SetGroupForABTest(test, group < 0 ? 0 : group);
    ImGui::PopID();
  }
}

void DrawMediationDebugger() {
  AdManager& ads = AdManager::Instance();
  bool testAds = ads.TestAdsEnabled();
  if (ImGui::Checkbox("Test ads (off: no fill)", &testAds)) ads.SetTestAdsEnabled(testAds);
  ImGui::Text("Interstitial available: %s", ads.IsInterstitialAvailable() ? "yes" : "no");
  ImGui::Text("Interstitial on screen: %s", ads.IsShowingInterstitial() ? "yes" : "no");
  ImGui::Text("Interstitials shown: %d", ads.InterstitialsShown());
}

}  // namespace

DebugPages::DebugPages(rs::debug::DebugPanel& panel) {
  panel.AddPage(kABTestPage, DrawABTests);
  panel.AddPage(kMediationDebuggerPage, DrawMediationDebugger);
  rs::debug::DebugPanel* target = &panel;  // outlives this guard, which takes the openers back
  Analytics::SetABTestPanelOpener([target] { target->OpenPage(kABTestPage); });
  AdManager::Instance().SetMediationDebuggerOpener([target] { target->OpenPage(kMediationDebuggerPage); });
}

DebugPages::~DebugPages() {
  // From here the SDK logs that it has nowhere to open and no longer calls through the captured
  // panel pointer.
  Analytics::SetABTestPanelOpener(nullptr);
  AdManager::Instance().SetMediationDebuggerOpener(nullptr);
}

}  // namespace Corvale
