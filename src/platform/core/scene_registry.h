#pragma once
// Scenes by name and build index (the boot scene is index 0). A scene is a function that builds
// its objects into the world.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rs {

class World;

using SceneBuilder = std::function<void(World&)>;

struct SceneEntry {
  std::string name;
  SceneBuilder build;
};

class SceneRegistry {
 public:
  // Returns the build index.
  int Add(std::string name, SceneBuilder build) {
    _scenes.push_back({std::move(name), std::move(build)});
    return static_cast<int>(_scenes.size()) - 1;
  }
  const SceneEntry* Find(std::string_view name) const {
    for (const auto& s : _scenes)
      if (s.name == name) return &s;
    return nullptr;
  }
  const SceneEntry* At(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < static_cast<int>(_scenes.size()) ? &_scenes[buildIndex] : nullptr;
  }
  int IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _scenes.size(); ++i)
      if (_scenes[i].name == name) return static_cast<int>(i);
    return -1;
  }
  size_t Count() const { return _scenes.size(); }

 private:
  std::vector<SceneEntry> _scenes;
};

}  // namespace rs
