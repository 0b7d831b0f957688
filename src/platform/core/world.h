#pragma once
// The runtime: owns every scene object, the clocks, the routines and the systems, and runs the
// frame loop. Phase order of one frame (docs/architecture.md):
//   1. systems' BeginFrame (input)
//   2. pending Start hooks; then for each physics step owed by the game clock: FixedUpdate
//      hooks, systems' PhysicsStep (simulation and collision callbacks)
//   3. pending Start hooks, Update hooks
//   4. routines
//   5. systems' AfterRoutines (tweens and delayed calls)
//   6. LateUpdate hooks
//   7. end-of-frame routines
//   8. systems' Render
//   9. delayed destruction that came due, then deferred destruction (memory is freed), then a
//      requested scene load
// Destroying an object runs its OnDisable and OnDestroy hooks at once and empties every Ref to
// it; its memory lives until phase 9, so code that still holds it this frame stays safe.
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_registry.h"
#include "platform/core/screen.h"
#include "platform/core/template_registry.h"
#include "platform/core/type_name.h"
#include "platform/core/world_system.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace rs {

class World {
 public:
  static constexpr uint32_t kKeptSceneId = 0;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Clock& GetClock() { return _clock; }
  const Clock& GetClock() const { return _clock; }
  RoutineScheduler& Routines() { return _routines; }
  Screen& GetScreen() { return _screen; }
  const Screen& GetScreen() const { return _screen; }

  // Systems, one per type, called in the order added.
  template <typename T, typename... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    _systems.push_back({std::type_index(typeid(T)), std::move(system)});
    return ref;
  }
  // A system the world's code takes for granted: the world is built with it (a level world
  // with every core system, checked once by RequireSystems as it is set up). A world without
  // it was put together wrongly, which no content can cause: the type is logged and the run
  // stops, rather than going on to fail somewhere less clear.
  template <typename T>
  T& System() const {
    if (T* system = FindSystem<T>()) return *system;
    MissingSystem(TypeName<T>());
  }
  template <typename... Ts>
  void RequireSystems() const {
    (System<Ts>(), ...);
  }
  // A system the caller can do without: null when the world has none (a runtime facility
  // used in a world made for it alone, as its tests do).
  template <typename T>
  T* FindSystem() const {
    for (const auto& s : _systems)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  // Objects.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Destroys now (hooks run, Refs empty) or after `delay` seconds of game time.
  void Destroy(SceneObject& object, float delay = 0.0f);
  void Destroy(Component& component);
  // Keeps a root object and its subtree across scene loads.
  void DontDestroyOnLoad(SceneObject& object);

  // Templates.
  TemplateRegistry& Templates() { return _templates; }
  // Builds the template under `parent`; `beforeCreate` runs on the new tree before any of its
  // hooks (the container injects there). Unknown names log an error and return null.
  SceneObject* Spawn(std::string_view templateName, Transform* parent = nullptr,
                     const std::function<void(SceneObject&)>& beforeCreate = {});

  // Objects created between BeginBatch and EndBatch get their hooks only at EndBatch, with
  // every composition root created first. Batches nest.
  void BeginBatch();
  void EndBatch();

  // Scenes.
  SceneRegistry& Scenes() { return _scenes; }
  // Inside a frame the load happens at the end of it; outside, at once. False when unknown.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  const std::string& ActiveSceneName() const { return _activeSceneName; }
  int ActiveSceneIndex() const { return _activeSceneIndex; }
  uint32_t ActiveSceneId() const { return _activeSceneId; }
  uint32_t SceneLoadCount() const { return _sceneLoads; }

  // The frame loop.
  void Frame(float realSeconds);
  // The game's one pause: both clocks stop (frames still run with no time passing, so the UI
  // can show a card and take the tap that resumes) and every system hears of it (input
  // releases a held pointer, sound falls silent). The window calls it when it loses focus or
  // is minimised, a browser build when its tab is hidden.
  void SetPaused(bool paused);
  bool Paused() const { return _clock.Paused(); }
  bool InFrame() const { return _inFrame; }

  // Queries over live objects. Components come in object creation order, each object's in the
  // order they were added.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
  SceneObject* FindObject(std::string_view name) const;
  template <typename T>
  T* FindComponent(bool includeInactive = false) const {
    for (const TypedComponent& c : ComponentsOfType<T>())
      if (Found(*c.component, includeInactive)) return static_cast<T*>(c.typed);
    return nullptr;
  }
  template <typename T>
  void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
    for (const TypedComponent& c : ComponentsOfType<T>())
      if (Found(*c.component, includeInactive)) out.push_back(static_cast<T*>(c.typed));
  }
  size_t LiveObjectCount() const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  struct SystemSlot {
    std::type_index type;
    std::unique_ptr<WorldSystem> system;
  };
  struct DelayedDestroy {
    Ref<SceneObject> object;
    double at;
  };
  // An index per component type that a query has asked for: every component of the type,
  // alive or not, in query order (object creation order, then the object's own). Built by the
  // first query, then kept up to date as components are added and freed, so a frame's many
  // look-ups cast no components; liveness and activity are checked at each query.
  struct TypedComponent {
    Component* component;
    void* typed;  // the same component as the indexed type
  };
  struct ComponentIndex {
    void* (*cast)(Component*) = nullptr;  // null until a query builds the index
    std::vector<TypedComponent> list;
  };
  [[noreturn]] static void MissingSystem(std::string_view typeName);
  static size_t NextIndexSlot();
  template <typename T>
  static size_t IndexSlot() {
    static const size_t slot = NextIndexSlot();
    return slot;
  }
  template <typename T>
  const std::vector<TypedComponent>& ComponentsOfType() const {
    const size_t slot = IndexSlot<T>();
    if (_componentIndexes.size() <= slot) _componentIndexes.resize(slot + 1);
    ComponentIndex& index = _componentIndexes[slot];
    if (!index.cast) {
      index.cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
      for (const auto& o : _objects)
        for (const auto& c : o->Components())
          if (void* typed = index.cast(c.get())) index.list.push_back({c.get(), typed});
    }
    return index.list;
  }
  // A component just added to its object joins every index of a type it has.
  void IndexComponent(Component& c);
  // Components about to be freed leave the indexes.
  void UnindexFreedComponents();
  static bool Found(const Component& c, bool includeInactive) {
    const SceneObject& o = c.Object();
    return !c.IsDestroyed() && !o.IsDestroyed() && (includeInactive || o.ActiveInHierarchy());
  }

  void CreateComponent(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c, bool stopRoutines);
  void DestroyComponentNow(Component& c);
  void DestroySubtree(SceneObject& object);
  void RunPendingStarts();
  template <typename Hook>
  void Dispatch(std::vector<Component*>& list, uint8_t hookBit, Hook hook);
  void CollectGarbage();
  void PerformSceneLoad(int buildIndex);

  Clock _clock;
  Screen _screen;
  RoutineScheduler _routines{_clock};
  std::vector<SystemSlot> _systems;
  TemplateRegistry _templates;
  SceneRegistry _scenes;

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<Component*> _updateList;
  std::vector<Component*> _lateUpdateList;
  std::vector<Component*> _fixedUpdateList;
  std::vector<Component*> _pendingStart;
  std::vector<DelayedDestroy> _delayedDestroy;
  std::vector<SceneObject*> _batch;
  mutable std::vector<ComponentIndex> _componentIndexes;
  uint64_t _nextObjectSerial = 0;
  int _batchDepth = 0;
  bool _garbage = false;
  bool _listsDirty = false;
  bool _inFrame = false;

  std::string _activeSceneName;
  int _activeSceneIndex = -1;
  uint32_t _activeSceneId = 1;
  uint32_t _sceneLoads = 0;
  int _pendingSceneIndex = -1;
};

}  // namespace rs
