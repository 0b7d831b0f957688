/*
 * Drives a DebugPanel the way callers do: options are registered under names with callbacks, then
 * read, set, invoked or opened by name. Local counters captured by the callbacks show which of
 * them ran, and log::Capture shows what was warned about. Tests with a World check that options
 * vanish with the object that owns them. Drawing tests use ImGuiFrame, which needs a panel that is
 * both enabled and open before pages are drawn or areas covered.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/debug/debug_panel.h"
#include "platform/haptics/haptics.h"
#include "platform/log/log.h"

#include <imgui.h>

namespace rs::debug {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(DebugPanel, PropertiesAndActionsAreReachedByName) {
  DebugPanel panel;
  int level = 3;
  int switches = 0;
  panel.AddProperty(
      "currentLevel", "Level", [&] { return level; }, [&](int v) { level = v; });
  // The setter writes to level while the getter stays at 0, so level shows exactly which value
  // reached the setter after clamping.
  panel.AddProperty(
      "volume", "Sound", [] { return 0; }, [&](int v) { level = v; }, nullptr, IntRange{0, 10});
  panel.AddAction("SwitchLevel", "", [&] { ++switches; });

  EXPECT_EQ(panel.GetProperty("currentLevel"), 3);
  EXPECT_TRUE(panel.SetProperty("currentLevel", 7));
  EXPECT_EQ(level, 7);
  EXPECT_EQ(panel.GetProperty("currentLevel"), 7);
  EXPECT_TRUE(panel.InvokeAction("SwitchLevel"));
  EXPECT_EQ(switches, 1);

  // A ranged property clamps what it is given.
  panel.SetProperty("volume", 99);
  EXPECT_EQ(level, 10);
  panel.SetProperty("volume", -5);
  EXPECT_EQ(level, 0);
  EXPECT_EQ(panel.OptionNames(), (std::vector<std::string>{"currentLevel", "volume", "SwitchLevel"}));
}

TEST(DebugPanel, UnknownNamesAndWrongKindsAreWarnedAboutAndChangeNothing) {
  DebugPanel panel;
  int calls = 0;
  panel.AddAction("AbPanel", "", [&] { ++calls; });
  panel.AddProperty(
      "currentLevel", "Level", [] { return 1; }, [&](int) { ++calls; });
  // Starts after the registrations, so it holds only what the failing calls log.
  log::Capture capture;
  EXPECT_FALSE(panel.InvokeAction("Nope"));
  // The name exists but belongs to a property; a lookup must match the kind as well as the name.
  EXPECT_FALSE(panel.InvokeAction("currentLevel"));
  EXPECT_FALSE(panel.SetProperty("AbPanel", 1));
  // An empty optional, so a missing property cannot be mistaken for one whose value is 0.
  EXPECT_EQ(panel.GetProperty("AbPanel"), std::nullopt);
  EXPECT_FALSE(panel.OpenPage("AbPanel"));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(capture.Contains("Debug panel: no action \"Nope\""));
  EXPECT_TRUE(capture.Contains("Debug panel: no property \"AbPanel\""));
}

TEST(DebugPanel, OptionsGoAwayWithTheirOwner) {
  World world;
  auto& panel = world.AddSystem<DebugPanel>();
  auto& scene = world.CreateObject("options");
  int calls = 0;
  panel.AddAction(
      "SwitchLevel", "", [&] { ++calls; }, &scene);
  panel.AddProperty(
      "currentLevel", "Level", [] { return 2; }, [](int) {}, &scene);
  panel.AddPage(
      "Mediation debugger", [&] { ++calls; }, &scene);
  // Registered without an owner, so it must outlast the scene.
  panel.AddAction("AppWide", "", [&] { ++calls; });
  ASSERT_TRUE(panel.HasOption("SwitchLevel"));

  world.Destroy(scene);
  // Gone at once, not only after the next prune.
  EXPECT_FALSE(panel.HasOption("SwitchLevel"));
  EXPECT_FALSE(panel.InvokeAction("SwitchLevel"));
  EXPECT_EQ(panel.GetProperty("currentLevel"), std::nullopt);
  // No frame has run since the Destroy, so the checks above saw the options refused before any
  // frame could prune them.
  world.Frame(kFrame);
  EXPECT_EQ(panel.OptionNames(), std::vector<std::string>{"AppWide"});
  EXPECT_EQ(calls, 0);

  // The next scene registers the same names afresh, without a complaint about the old ones.
  auto& next = world.CreateObject("options");
  // A leftover entry of the destroyed scene would make the registration below log that the name is
  // registered twice.
  log::Capture capture;
  panel.AddAction(
      "SwitchLevel", "", [&] { calls += 10; }, &next);
  EXPECT_TRUE(capture.Lines().empty());
  panel.InvokeAction("SwitchLevel");
  // The old action adds 1 and the new one 10, so exactly 10 means that only the new one ran.
  EXPECT_EQ(calls, 10);
}

TEST(DebugPanel, ASecondRegistrationOfALiveNameReplacesTheFirst) {
  DebugPanel panel;
  int which = 0;
  panel.AddAction("Reset", "", [&] { which = 1; });
  // Created after the first registration, so the warning can only come from the second.
  log::Capture capture;
  panel.AddAction("Reset", "", [&] { which = 2; });
  EXPECT_TRUE(capture.Contains("Debug panel: option \"Reset\" registered twice; the newer one is used"));
  panel.InvokeAction("Reset");
  EXPECT_EQ(which, 2);
  // The newer action takes the old one's place in the list rather than standing beside it.
  EXPECT_EQ(panel.OptionNames().size(), 1u);
}

TEST(DebugPanel, ShowsTheHapticsCount) {
  World world;
  auto& haptics = world.AddSystem<Haptics>();
  auto& panel = world.AddSystem<DebugPanel>();
  haptics.MediumImpact();
  haptics.MediumImpact();
  // The count is read after a frame, with both impacts made before it.
  world.Frame(kFrame);
  EXPECT_EQ(panel.ShownImpactCount(), 2u);
}

// Draws one ImGui frame without a renderer backend: enough to run every drawing path.
class ImGuiFrame {
 public:
  ImGuiFrame() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from loading or saving window positions in a file, which would let one run
    // affect the next.
    io.IniFilename = nullptr;
    // With no platform backend, nothing else tells ImGui the size of the display.
    io.DisplaySize = ImVec2(1080, 1920);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asked for only because it builds the font atlas, which NewFrame needs when no renderer
    // backend does so; the pixels go unused.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  ~ImGuiFrame() { ImGui::DestroyContext(); }
  // The panel's ImGui calls are valid only between NewFrame and Render. DeltaTime is set by hand
  // because ImGui expects a positive frame time and no backend supplies one.
  void Draw(DebugPanel& panel) {
    ImGui::GetIO().DeltaTime = kFrame;
    ImGui::NewFrame();
    panel.Draw();
    ImGui::Render();
  }
};

TEST(DebugPanel, DrawsOpenPagesWhileOpenAndDropsThoseOfDestroyedOwners) {
  World world;
  auto& panel = world.AddSystem<DebugPanel>();
  auto& owner = world.CreateObject("ab");
  int draws = 0;
  panel.AddPage(
      "A/B tests", [&] { ++draws; }, &owner);
  panel.AddProperty(
      "currentLevel", "Level", [] { return 4; }, [](int) {});
  panel.AddAction("SwitchLevel", "", [] {});
  // Opened while the panel itself is still closed: the page is remembered and appears once the
  // panel opens.
  ASSERT_TRUE(panel.OpenPage("A/B tests"));

  panel.SetEnabled(true);
  ImGuiFrame imgui;
  imgui.Draw(panel);
  EXPECT_EQ(draws, 0);  // the panel is closed
  panel.Open();
  imgui.Draw(panel);
  EXPECT_EQ(draws, 1);
  world.Destroy(owner);
  // No world frame runs after the Destroy, so drawing itself must notice that the page's owner is
  // gone.
  imgui.Draw(panel);
  EXPECT_EQ(draws, 1);
}

// The game's level options open the A/B and mediation pages through actions of their own; a
// button for each page as well listed both twice.
TEST(DebugPanel, ListsEachEntryOnceAndPagesThroughTheirActionsOnly) {
  DebugPanel panel;
  panel.AddPage("A/B tests", [] {});
  panel.AddPage("Mediation debugger", [] {});
  panel.AddProperty(
      "currentLevel", "Level", [] { return 0; }, [](int) {});
  panel.AddAction("SwitchLevel", "", [] {});
  // The action opens the page by name, so the page stays reachable although it is not listed
  // itself.
  panel.AddAction("AbPanel", "", [&] { panel.OpenPage("A/B tests"); });
  panel.AddAction("MediationDebugger", "", [&] { panel.OpenPage("Mediation debugger"); });
  EXPECT_EQ(panel.ListedNames(),
            (std::vector<std::string>{"currentLevel", "SwitchLevel", "AbPanel", "MediationDebugger"}));
}

// Presses are kept from the game where the panel's windows were drawn, and only while enabled.
TEST(DebugPanel, CoversWhereItsWindowsWereDrawnAndNothingWhileDisabled) {
  DebugPanel panel;
  panel.AddAction("SwitchLevel", "", [] {});
  panel.SetEnabled(true);
  panel.Open();
  ImGuiFrame imgui;
  imgui.Draw(panel);  // ImGui puts a new window at (60, 60); the panel asks for 360 x 420
  EXPECT_TRUE(panel.Covers(70, 70));
  // The window spans x from 60 to 420 and y from 60 to 480, so this point lies just inside the far
  // corner, while x = 50 below is just left of it.
  EXPECT_TRUE(panel.Covers(400, 460));
  EXPECT_FALSE(panel.Covers(50, 70));
  EXPECT_FALSE(panel.Covers(900, 1800));

  // The panel is still open here; being disabled alone must leave it covering nothing.
  panel.SetEnabled(false);
  imgui.Draw(panel);
  EXPECT_FALSE(panel.Covers(70, 70));
}

}  // namespace
}  // namespace rs::debug
