#pragma once
// The in-game debug options panel. Code registers integer properties and actions under a
// category, and whole pages (drawn with ImGui) for tools of their own such as the A/B test
// panel and the mediation debugger. Registration and use by name work without a window, so
// tests and headless runs reach every option; the ImGui overlay draws the panel in a window.
// An option registered with an owner goes away when the owner is destroyed, so a scene's
// options leave with the scene.
#include "platform/core/ref.h"
#include "platform/core/world_system.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rs::debug {

struct IntRange {
  int min = 0;
  int max = 0;
};

class DebugPanel : public WorldSystem {
 public:
  // The same name registered again while the first is alive replaces it, with a warning.
  // `owner` null: the option lives as long as the panel.
  void AddProperty(std::string name, std::string category, std::function<int()> get, std::function<void(int)> set,
                   const Tracked* owner = nullptr, std::optional<IntRange> range = std::nullopt);
  void AddAction(std::string name, std::string category, std::function<void()> run, const Tracked* owner = nullptr);
  void AddPage(std::string name, std::function<void()> draw, const Tracked* owner = nullptr);

  // By name; unknown names log a warning and return false / nullopt.
  bool InvokeAction(std::string_view name);
  bool SetProperty(std::string_view name, int value);  // clamped to the property's range
  std::optional<int> GetProperty(std::string_view name) const;
  bool HasOption(std::string_view name) const;
  // Live option names in registration order.
  std::vector<std::string> OptionNames() const;

  // Whether the player can reach the panel and the other debug tools (F1, the open button, the
  // debug keys): in debug builds, and in others when the app is asked to (--debug). Options
  // are registered and used by name either way.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }

  // The entries the panel lists, in order: every live property and action. Pages are not
  // listed; each opens through its own action (or OpenPage).
  std::vector<std::string> ListedNames() const;

  // Whether a window of the panel, as drawn by the last Draw, covers the point (ImGui's
  // coordinates: pixels of the window from the top-left).
  bool Covers(float x, float y) const;

  void Open() { _open = true; }
  void Close() { _open = false; }
  void Toggle() { _open = !_open; }
  bool IsOpen() const { return _open; }
  // Shows a registered page in its own window while the panel is open.
  bool OpenPage(std::string_view name);

  // Draws the panel with ImGui (between ImGui::NewFrame and ImGui::Render); while it is closed,
  // only the small button that opens it (shown in debug builds). Nothing while disabled.
  void Draw();

  // Drops the options of destroyed owners; reads the haptics count for display.
  void BeginFrame(World& world) override;
  uint64_t ShownImpactCount() const { return _impactCount; }

 private:
  enum class Kind { Property, Action, Page };
  struct Option {
    Kind kind = Kind::Action;
    std::string name;
    std::string category;
    std::function<int()> get;
    std::function<void(int)> set;
    std::optional<IntRange> range;
    std::function<void()> run;  // action, or a page's draw
    bool owned = false;
    Ref<const Tracked> owner;
    bool pageOpen = false;
    bool Alive() const { return !owned || owner; }
  };

  void Add(Option option, const Tracked* owner);
  Option* Find(std::string_view name, Kind kind);
  const Option* Find(std::string_view name) const;
  void Prune();
  void DrawOption(Option& option);
  void DrawOpenButton();
  bool Listed(const Option& option) const { return option.kind != Kind::Page && option.Alive(); }
  void NoteWindow();

  struct Area {
    float x, y, width, height;
  };

  std::vector<Option> _options;
  bool _open = false;
#ifdef NDEBUG
  static constexpr bool kOpenButton = false;
  bool _enabled = false;
#else
  static constexpr bool kOpenButton = true;
  bool _enabled = true;
#endif
  std::vector<Area> _drawn;  // the windows of the last Draw
  uint64_t _impactCount = 0;
};

}  // namespace rs::debug
