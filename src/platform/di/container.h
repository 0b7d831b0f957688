#pragma once
// The dependency-injection container of one level scene. The scene's composition root registers
// services in order, builds the container, and the container injects every component of the
// scene (Component::Inject) before any of them is created. Services are found by type only,
// never by name.
//
//   ContainerBuilder builder(world, sceneId);
//   builder.RegisterScoped<GameSignals>();                       // made and owned by the container
//   builder.RegisterEntryPoint<GameEntry>();                     // made at build, started later
//   builder.RegisterComponentInHierarchy<PlayerGunController>();  // found in the scene
//   builder.RegisterComponentInHierarchy<PlayerGunController>().As<IPlayerTapHitReceiver>();
//   builder.RegisterInstance(&gameData);                          // owned elsewhere
//   std::unique_ptr<Container> container = builder.Build();      // creates scoped objects
//   container->InjectScene();
//   ...
//   container->StartEntryPoints();
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/type_name.h"
#include "platform/core/world.h"
#include "platform/log/check.h"

namespace rs::di {

// An entry point: created when the container is built, started by StartEntryPoints.
class IStartable {
 public:
  virtual ~IStartable() = default;
  virtual void Start() = 0;
};

struct Registration {
  std::string_view typeName;
  std::function<void(class Resolver&, Registration&)> create;  // scoped and entry points
  void* instance = nullptr;
  Tracked* tracked = nullptr;  // the instance as Tracked, when it is one
  std::shared_ptr<void> owned;
  IStartable* startable = nullptr;
  bool creating = false;
};

class Resolver : public Tracked {
 public:
  // The service registered as T, or null with an error logged.
  template <typename T>
  T* Resolve() {
    auto it = _exposed.find(std::type_index(typeid(T)));
    if (it == _exposed.end()) {
      log::Error("No service registered as {}", TypeName<T>());
      return nullptr;
    }
    void* raw = Instantiate(*it->second.registration);
    return raw ? static_cast<T*>(it->second.cast(raw)) : nullptr;
  }
  // The same, as a reference that empties when a Tracked service goes away.
  template <typename T>
  Ref<T> ResolveRef() {
    T* service = Resolve<T>();
    if (!service) return {};
    auto it = _exposed.find(std::type_index(typeid(T)));
    Tracked* owner = it->second.registration->tracked;
    return owner ? Ref<T>::Of(service, *owner) : Ref<T>::Of(service, *this);
  }
  template <typename T>
  bool IsRegistered() const {
    return _exposed.count(std::type_index(typeid(T))) != 0;
  }

  // Spawns a template and injects its components before any of their hooks run.
  SceneObject* Spawn(std::string_view templateName, Transform* parent = nullptr);
  // Calls Inject on every component of the subtree.
  void InjectObject(SceneObject& root);

  // The world of the scope's scene, which outlives the container.
  World& GetWorld() const { return _world; }

 protected:
  explicit Resolver(World& world) : _world(world) {}

  struct Exposure {
    Registration* registration;
    std::function<void*(void*)> cast;
  };
  void* Instantiate(Registration& registration);

  World& _world;
  std::vector<std::unique_ptr<Registration>> _registrations;
  std::unordered_map<std::type_index, Exposure> _exposed;
};

class Container final : public Resolver {
 public:
  ~Container() override;
  // Injects every component of every object of the scope's scene.
  void InjectScene();
  // Starts the entry points in registration order.
  void StartEntryPoints();

 private:
  friend class ContainerBuilder;
  Container(World& world, uint32_t sceneId) : Resolver(world), _sceneId(sceneId) {}
  uint32_t _sceneId;
  std::vector<Registration*> _creationOrder;
  friend class Resolver;
};

class ContainerBuilder {
 public:
  // Registrations of one type; As<I>() exposes it as I instead of itself (call it again to add
  // more interfaces).
  template <typename T>
  class Entry {
   public:
    template <typename I>
    Entry& As() {
      static_assert(std::is_convertible_v<T*, I*>);
      if (_asSelf) {
        _builder._pending[_index].exposures.erase(std::type_index(typeid(T)));
        _asSelf = false;
      }
      _builder.Expose<T, I>(_index);
      return *this;
    }
    Entry& AsSelf() {
      _builder.Expose<T, T>(_index);
      return *this;
    }

   private:
    friend class ContainerBuilder;
    Entry(ContainerBuilder& builder, size_t index) : _builder(builder), _index(index) {}
    ContainerBuilder& _builder;
    size_t _index;
    bool _asSelf = true;
  };

  ContainerBuilder(World& world, uint32_t sceneId) : _world(world), _sceneId(sceneId) {}

  template <typename T>
  Entry<T> RegisterScoped() {
    return Add<T>(&MakeOwned<T>);
  }

  template <typename T>
  Entry<T> RegisterEntryPoint() {
    static_assert(std::is_base_of_v<IStartable, T>);
    return Add<T>(&MakeOwned<T>);
  }

  template <typename T>
  Entry<T> RegisterComponentInHierarchy() {
    static_assert(std::is_base_of_v<Component, T>);
    T* found = FindInScene<T>();
    RS_CHECK(found, "No {} found in the scene's hierarchy", TypeName<T>());
    return RegisterFound<T>(found);
  }

  template <typename T>
  Entry<T> RegisterInstance(T* instance) {
    return RegisterFound<T>(instance);
  }

  std::unique_ptr<Container> Build();

 private:
  struct Pending {
    std::unique_ptr<Registration> registration;
    std::unordered_map<std::type_index, std::function<void*(void*)>> exposures;
    std::vector<std::type_index> order;
  };

  template <typename T>
  static void MakeOwned(Resolver& r, Registration& registration) {
    auto object = std::make_shared<T>();
    registration.instance = object.get();
    if constexpr (std::is_base_of_v<Tracked, T>) registration.tracked = object.get();
    if constexpr (std::is_base_of_v<IStartable, T>) registration.startable = object.get();
    registration.owned = object;
    if constexpr (requires(T & t, Resolver & res) { t.Inject(res); }) object->Inject(r);
  }

  template <typename T>
  Entry<T> Add(std::function<void(Resolver&, Registration&)> create) {
    auto registration = std::make_unique<Registration>();
    registration->typeName = TypeName<T>();
    registration->create = std::move(create);
    _pending.push_back({std::move(registration), {}, {}});
    Expose<T, T>(_pending.size() - 1);
    return Entry<T>(*this, _pending.size() - 1);
  }

  template <typename T>
  Entry<T> RegisterFound(T* instance) {
    auto registration = std::make_unique<Registration>();
    registration->typeName = TypeName<T>();
    registration->instance = instance;
    if constexpr (std::is_base_of_v<Tracked, T>) registration->tracked = instance;
    _pending.push_back({std::move(registration), {}, {}});
    Expose<T, T>(_pending.size() - 1);
    return Entry<T>(*this, _pending.size() - 1);
  }

  template <typename T, typename I>
  void Expose(size_t index) {
    Pending& p = _pending[index];
    const std::type_index key(typeid(I));
    if (!p.exposures.count(key)) p.order.push_back(key);
    p.exposures[key] = [](void* raw) -> void* { return static_cast<I*>(static_cast<T*>(raw)); };
  }

  template <typename T>
  T* FindInScene() const {
    for (const auto& o : _world.Objects())
      if (!o->IsDestroyed() && o->SceneId() == _sceneId)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  World& _world;
  uint32_t _sceneId;
  std::vector<Pending> _pending;
};

}  // namespace rs::di
