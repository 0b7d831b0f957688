/*
 * Keeps one flat list of named options and serves it two ways: calls by name, which need no
 * window, and an ImGui pass. The drawn widgets go through the same SetProperty and InvokeAction as
 * callers by name, so range clamping holds for both. Options of destroyed owners are pruned at the
 * start of a frame, on each registration and before drawing the open panel; lookups also test
 * liveness for the time between. Draw records the rectangles of its windows, and Covers answers
 * from them until the next Draw.
 */
#include "platform/debug/debug_panel.h"

#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/log/log.h"

#include <imgui.h>

#include <algorithm>

namespace rs::debug {

void DebugPanel::AddProperty(std::string name, std::string category, std::function<int()> get,
                             std::function<void(int)> set, const Tracked* owner, std::optional<IntRange> range) {
  Option option;
  option.kind = Kind::Property;
  option.name = std::move(name);
  option.category = std::move(category);
  option.get = std::move(get);
  option.set = std::move(set);
  option.range = range;
  Add(std::move(option), owner);
}

void DebugPanel::AddAction(std::string name, std::string category, std::function<void()> run, const Tracked* owner) {
  Option option;
  option.kind = Kind::Action;
  option.name = std::move(name);
  option.category = std::move(category);
  option.run = std::move(run);
  Add(std::move(option), owner);
}

// The draw callback goes into `run`, the field actions use, so the kind alone tells Draw to give
// it a window rather than a button.
void DebugPanel::AddPage(std::string name, std::function<void()> draw, const Tracked* owner) {
  Option option;
  option.kind = Kind::Page;
  option.name = std::move(name);
  option.run = std::move(draw);
  Add(std::move(option), owner);
}

void DebugPanel::Add(Option option, const Tracked* owner) {
  // Kept apart from the reference because an emptied reference looks the same as one never set;
  // without the flag, options with no owner would count as dead.
  option.owned = owner != nullptr;
  if (owner) option.owner = Ref<const Tracked>::Of(owner, *owner);
  // Must come before the search, or a name left behind by a destroyed owner would be reported as a
  // duplicate.
  Prune();
  const auto same =
      std::find_if(_options.begin(), _options.end(), [&](const Option& o) { return o.name == option.name; });
  if (same != _options.end()) {
    log::Warning("Debug panel: option \"{}\" registered twice; the newer one is used", option.name);
    // The replacement goes to the end of the list: registering A again in A, B, C gives B, C, A.
    // It is a fresh Option, so a page that was open starts closed.
    _options.erase(same);
  }
  _options.push_back(std::move(option));
}

void DebugPanel::Prune() {
  std::erase_if(_options, [](const Option& o) { return !o.Alive(); });
}

void DebugPanel::BeginFrame(World& world) {
  Prune();
  // Without a haptics system the last count read stays on display.
  if (const Haptics* haptics = world.FindSystem<Haptics>()) _impactCount = haptics->ImpactCount();
}

// The pointer is good only until the list next changes, as adding or erasing can move the
// elements.
const DebugPanel::Option* DebugPanel::Find(std::string_view name) const {
  for (const Option& o : _options)
    if (o.name == name && o.Alive()) return &o;
  return nullptr;
}

DebugPanel::Option* DebugPanel::Find(std::string_view name, Kind kind) {
  // The cast to const selects the other overload; without it the lookup rules would have to be
  // written twice. A name held by an option of another kind gives null.
  const Option* found = std::as_const(*this).Find(name);
  return found && found->kind == kind ? const_cast<Option*>(found) : nullptr;
}

bool DebugPanel::InvokeAction(std::string_view name) {
  Option* option = Find(name, Kind::Action);
  if (!option) {
    log::Warning("Debug panel: no action \"{}\"", name);
    return false;
  }
  // The action may register or remove options (a scene switch); run a copy.
  const std::function<void()> run = option->run;
  // Calling an empty std::function throws, so an action registered without a callback does nothing
  // and still counts as found.
  if (run) run();
  return true;
}

bool DebugPanel::SetProperty(std::string_view name, int value) {
  Option* option = Find(name, Kind::Property);
  if (!option) {
    log::Warning("Debug panel: no property \"{}\"", name);
    return false;
  }
  // With a range of 0 to 10, 15 becomes 10 and -3 becomes 0. std::clamp requires min not to exceed
  // max.
  if (option->range) value = std::clamp(value, option->range->min, option->range->max);
  if (option->set) option->set(value);
  return true;
}

std::optional<int> DebugPanel::GetProperty(std::string_view name) const {
  const Option* option = Find(name);
  if (!option || option->kind != Kind::Property) {
    log::Warning("Debug panel: no property \"{}\"", name);
    return std::nullopt;
  }
  // A property without a getter reads as 0, which keeps it distinct from the nullopt of an unknown
  // name.
  return option->get ? option->get() : 0;
}

bool DebugPanel::HasOption(std::string_view name) const { return Find(name) != nullptr; }

std::vector<std::string> DebugPanel::OptionNames() const {
  std::vector<std::string> names;
  for (const Option& o : _options)
    if (o.Alive()) names.push_back(o.name);
  return names;
}

bool DebugPanel::OpenPage(std::string_view name) {
  Option* page = Find(name, Kind::Page);
  if (!page) {
    log::Warning("Debug panel: no page \"{}\"", name);
    return false;
  }
  // Only sets a flag: the window appears in the next Draw that finds the panel enabled and open.
  page->pageOpen = true;
  return true;
}

void DebugPanel::DrawOption(Option& option) {
  ImGui::PushID(option.name.c_str());
  switch (option.kind) {
    case Kind::Property: {
      // Read anew each frame, so the field follows changes made elsewhere and shows the clamped
      // value after an edit.
      int value = option.get ? option.get() : 0;
      if (ImGui::InputInt(option.name.c_str(), &value)) SetProperty(option.name, value);
      break;
    }
    case Kind::Action:
      // The action may move or erase the element `option` refers to, so nothing may read it after
      // this call.
      if (ImGui::Button(option.name.c_str())) InvokeAction(option.name);
      break;
    case Kind::Page:  // not listed
      break;
  }
  ImGui::PopID();
}

void DebugPanel::DrawOpenButton() {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // The pivot of (1, 1) places the window's bottom-right corner at this point: on a 1280 by 720
  // display, at (1272, 712).
  ImGui::SetNextWindowPos(ImVec2(display.x - 8.0f, display.y - 8.0f), ImGuiCond_Always, ImVec2(1.0f, 1.0f));
  ImGui::SetNextWindowBgAlpha(0.35f);
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                      ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("##debug-open", nullptr, kFlags)) {
    NoteWindow();
    if (ImGui::SmallButton("Debug")) _open = true;
  }
  // ImGui needs End for each Begin, even one that returned false.
  ImGui::End();
}

std::vector<std::string> DebugPanel::ListedNames() const {
  std::vector<std::string> names;
  for (const Option& option : _options)
    if (Listed(option)) names.push_back(option.name);
  return names;
}

bool DebugPanel::Covers(float x, float y) const {
  // Right and bottom edges are exclusive: a window at x 10 with width 100 covers 10 but not 110.
  for (const Area& a : _drawn)
    if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) return true;
  return false;
}

// Reads ImGui's current window, so call it between Begin and End.
void DebugPanel::NoteWindow() {
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  _drawn.push_back({at.x, at.y, size.x, size.y});
}

void DebugPanel::Draw() {
  // Cleared before the early returns, so a panel disabled or closed since the last frame stops
  // covering points.
  _drawn.clear();
  if (!_enabled) return;
  if (!_open) {
    if (kOpenButton) DrawOpenButton();
    return;
  }
  Prune();
  ImGui::SetNextWindowSize(ImVec2(360, 420), ImGuiCond_FirstUseEver);
  // The window's close button clears `_open`. Pages keep their own flag, so they come back when
  // the panel is reopened.
  if (ImGui::Begin("Debug options", &_open)) {
    NoteWindow();
    ImGui::Text("Haptic impacts: %llu", static_cast<unsigned long long>(_impactCount));
    // Options drawn by category in order of first appearance; uncategorised ones first.
    std::vector<std::string> categories{""};
    // Options in categories Audio, none, Ads, Audio give the order none, Audio, Ads.
    for (const Option& o : _options)
      if (Listed(o) && std::find(categories.begin(), categories.end(), o.category) == categories.end())
        categories.push_back(o.category);
    // Indices, not references: an action may change the list while it runs.
    for (const std::string& category : categories) {
      if (!category.empty() && !ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
      for (size_t i = 0; i < _options.size(); ++i)
        if (_options[i].category == category && Listed(_options[i])) DrawOption(_options[i]);
    }
  }
  ImGui::End();
  for (size_t i = 0; i < _options.size(); ++i) {
    const Option& page = _options[i];
    // Liveness is tested again because an action run just above may have destroyed an owner since
    // Prune.
    if (page.kind != Kind::Page || !page.pageOpen || !page.Alive()) continue;
    // Copies: the page's drawing may register or remove options.
    const std::string name = page.name;
    const std::function<void()> draw = page.run;
    bool stillOpen = true;
    ImGui::SetNextWindowSize(ImVec2(360, 300), ImGuiCond_FirstUseEver);
    if (ImGui::Begin(name.c_str(), &stillOpen)) {
      NoteWindow();
      if (draw) draw();
    }
    ImGui::End();
    // Looked up again by name, since `page` may no longer refer to this entry once the callback
    // has run.
    if (!stillOpen)
      if (Option* same = Find(name, Kind::Page)) same->pageOpen = false;
  }
}

}  // namespace rs::debug
