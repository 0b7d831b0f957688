/*
 * Maps names to factory functions that build an object under a given parent; callers look a
 * factory up and run it themselves.
 */
#pragma once
// Templates: named factories that build an object tree (enemy kinds, weapons, coins, widgets).
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rs {

class SceneObject;
class Transform;
class World;

using TemplateFactory = std::function<SceneObject&(World&, Transform* parent)>;

class TemplateRegistry {
 public:
  // Registering a name again replaces its factory.
  void Register(std::string name, TemplateFactory factory) { _factories[std::move(name)] = std::move(factory); }
  bool Has(std::string_view name) const { return _factories.find(std::string(name)) != _factories.end(); }
  // Null for an unknown name. The pointer survives later additions, but registering the same name
  // again changes the factory it points to.
  const TemplateFactory* Find(std::string_view name) const {
    auto it = _factories.find(std::string(name));
    return it == _factories.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string, TemplateFactory> _factories;
};

}  // namespace rs
