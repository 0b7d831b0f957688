#pragma once
// A named object in a scene: an active flag, a transform and an ordered list of components.
// Objects are made and destroyed through the World, which owns them.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace rs {

class World;

class SceneObject final : public Tracked {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& GetWorld() const { return *_world; }
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  // Sets the layer of this object and its whole subtree.
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  bool IsDestroyed() const { return _destroyed; }
  uint32_t SceneId() const { return _sceneId; }
  // Ends every Ref to this object, its transform and components and those of its subtree, as
  // destroying would, while the objects live on: a pool calls it on an object it puts away, so
  // nothing that held the object sees it come back as another.
  void Renew();

  // Adds a component; on an active object outside a spawn batch its OnCreate and OnEnable run
  // before this returns.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (T* t = c->template As<T>()) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
      if (!c->_destroyed)
        if (T* t = c->template As<T>()) out.push_back(t);
  }
  // This object first, then its subtree depth-first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.Children())
      if (T* t = child->Object().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (Transform* child : _transform.Children()) child->Object().GetComponentsInChildren<T>(out, includeInactive);
  }
  // This object first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
      if (T* c = t->Object().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);

  World* _world;
  std::string _name;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  int _layer = 0;
  uint32_t _sceneId = 0;
  uint64_t _serial = 0;  // the world's count of objects created before this one
  bool _activeSelf = true;
  bool _activeInHierarchy = false;  // becomes true when the world activates the object
  bool _destroyed = false;
  bool _inBatch = false;
};

// A safe reference to a transform: it empties when the transform's object is destroyed.
inline Ref<Transform> TransformRef(Transform* transform) {
  return transform ? Ref<Transform>::Of(transform, transform->Object()) : Ref<Transform>();
}

}  // namespace rs
