/*
 * Drives scene objects and components through their lifecycle and the frame loop. New objects
 * activate at once or collect in a batch until EndBatch; activation runs OnCreate and OnEnable and
 * queues the component for Start, after which Dispatch reaches it through the per-hook lists.
 * Destruction has two stages: hooks run and flags are set immediately, while CollectGarbage later
 * removes the raw pointers from the lists and indexes and then frees the memory. That gap lets
 * hooks destroy things while the loops above them are still walking the same lists. Scene loads
 * requested during a frame wait for its end for the same reason.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cstdlib>

#include "platform/log/log.h"

namespace rs {

World::World() = default;

World::~World() {
  // Tear down in hook order so OnDestroy handlers still see a consistent world.
  for (const auto& o : _objects)
    if (!o->IsDestroyed() && !o->GetTransform().Parent()) DestroySubtree(*o);
  // Freed here while every member still exists; left to member destruction, the component lists
  // declared after _objects would be gone first.
  _objects.clear();
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  _objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *_objects.back();
  // Serials rise in the same order as _objects, which is the order IndexComponent relies on for
  // its binary search.
  object._serial = _nextObjectSerial++;
  object._sceneId = _activeSceneId;
  if (parent) {
    object._transform._parent = parent;
    parent->_children.push_back(&object._transform);
    // A child takes its parent's scene id, so an object created under a kept parent is kept across
    // scene loads too.
    object._sceneId = parent->Object()._sceneId;
  }
  if (_batchDepth > 0) {
    object._inBatch = true;
    _batch.push_back(&object);
  } else {
    object.RefreshActiveInHierarchy(!parent || parent->Object().ActiveInHierarchy());
  }
  return object;
}

void World::BeginBatch() { ++_batchDepth; }

void World::EndBatch() {
  // Only the outermost call goes on: with two batches open the first EndBatch takes the depth from
  // 2 to 1 and returns, the second reaches 0 and runs the hooks. A call with no batch open does
  // nothing.
  if (_batchDepth == 0 || --_batchDepth > 0) return;
  std::vector<SceneObject*> batch;
  // The hooks below may open batches of their own; these fill the emptied _batch and leave the
  // list being walked untouched.
  batch.swap(_batch);
  for (SceneObject* o : batch) o->_inBatch = false;
  auto parentActive = [](SceneObject* o) {
    Transform* p = o->GetTransform().Parent();
    return !p || p->Object().ActiveInHierarchy();
  };
  auto isBatchRoot = [](SceneObject* o) {
    Transform* p = o->GetTransform().Parent();
    return !p || !p->Object()._inBatch;
  };
  // Composition roots first, so every service is in place when the rest are created.
  for (SceneObject* o : batch) {
    if (o->IsDestroyed()) continue;
    bool active = o->ActiveSelf();
    // Batched objects have not had their ActiveInHierarchy worked out yet, so the answer comes
    // from the ActiveSelf flags up the parent chain.
    for (Transform* t = o->GetTransform().Parent(); t && active; t = t->Parent()) active = t->Object().ActiveSelf();
    if (!active) continue;
    for (const auto& c : o->_components)
      if (c->IsCompositionRoot() && !c->_created) CreateComponent(*c);
  }
  for (SceneObject* o : batch)
    if (!o->IsDestroyed() && isBatchRoot(o)) o->RefreshActiveInHierarchy(parentActive(o));
}

void World::CreateComponent(Component& c) {
  // Set before OnCreate so that activation re-entered from that hook cannot create the component
  // twice. Joining the lists this early is harmless, as Dispatch passes over components that have
  // not started.
  c._created = true;
  if (c._hooks & Component::kUpdate) _updateList.push_back(&c);
  if (c._hooks & Component::kLateUpdate) _lateUpdateList.push_back(&c);
  if (c._hooks & Component::kFixedUpdate) _fixedUpdateList.push_back(&c);
  c.OnCreate();
}

void World::ActivateComponent(Component& c) {
  if (c._destroyed) return;
  if (!c._created) {
    CreateComponent(c);
    // OnCreate may have destroyed the component or deactivated its object, in which case OnEnable
    // must not follow.
    if (c._destroyed || !c._object->ActiveInHierarchy()) return;
  }
  if (c._enabled && !c._enableCalled) {
    c._enableCalled = true;
    c.OnEnable();
    // Start runs once in a lifetime, however often the component is enabled; _startPending
    // prevents a second queue entry when it is switched off and on before Start.
    if (!c._started && !c._startPending) {
      c._startPending = true;
      _pendingStart.push_back(&c);
    }
  }
}

void World::DeactivateComponent(Component& c, bool stopRoutines) {
  if (stopRoutines) _routines.StopAll(c);
  if (c._enableCalled) {
    // Cleared before the hook, so each OnEnable is matched by at most one OnDisable even if
    // OnDisable leads back here.
    c._enableCalled = false;
    c.OnDisable();
  }
}

void World::Destroy(SceneObject& object, float delay) {
  if (object.IsDestroyed()) return;
  if (delay > 0.0f) {
    // Held through a Ref, so an object destroyed by other means before its time just leaves an
    // empty entry. A zero or negative delay skips this and destroys at once.
    _delayedDestroy.push_back({Ref<SceneObject>(&object), _clock.GameTime() + delay});
    return;
  }
  Transform& t = object.GetTransform();
  // Only the top of the subtree needs detaching: its parent lives on and must not keep a pointer
  // to it, while the descendants are destroyed along with it.
  t.DetachFromParent();
  DestroySubtree(object);
}

void World::DestroySubtree(SceneObject& object) {
  if (object._destroyed) return;
  // Hooks first, while the whole subtree is still intact.
  if (object._activeInHierarchy) {
    object._activeInHierarchy = false;
    for (const auto& c : object._components) DeactivateComponent(*c, /*stopRoutines=*/true);
  }
  object._destroyed = true;
  for (const auto& c : object._components) DestroyComponentNow(*c);
  // Children may be reparented or destroyed by the hooks above; walk a copy.
  std::vector<Transform*> children = object.GetTransform().Children();
  for (Transform* child : children) DestroySubtree(child->Object());
  object.Untrack();
  _garbage = true;
}

void World::Destroy(Component& component) {
  if (component._destroyed) return;
  DeactivateComponent(component, /*stopRoutines=*/true);
  DestroyComponentNow(component);
}

void World::DestroyComponentNow(Component& c) {
  if (c._destroyed) return;
  // Needed even after DeactivateComponent: OnDisable may have started routines, and components of
  // an inactive object were never deactivated on this path.
  _routines.StopAll(c);
  c._destroyed = true;
  // A component whose object was never active had no OnCreate, so it gets no OnDestroy either.
  if (c._created) c.OnDestroy();
  c.Untrack();
  _garbage = true;
  _listsDirty = true;
}

void World::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->GetTransform().Parent()) root = &root->GetTransform().Parent()->Object();
  if (root != &object) log::Warning("Keeping '{}' across scene loads keeps its root '{}'", object.Name(), root->Name());
  std::vector<Transform*> stack{&root->GetTransform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->Object()._sceneId = kKeptSceneId;
    for (Transform* c : t->Children()) stack.push_back(c);
  }
}

SceneObject* World::Spawn(std::string_view templateName, Transform* parent,
                          const std::function<void(SceneObject&)>& beforeCreate) {
  const TemplateFactory* factory = _templates.Find(templateName);
  if (!factory) {
    log::Error("Unknown template '{}'", templateName);
    return nullptr;
  }
  // The batch holds back the hooks so beforeCreate sees the tree first. Inside an outer batch they
  // stay held until that one ends, after Spawn has returned.
  BeginBatch();
  SceneObject& root = (*factory)(*this, parent);
  if (beforeCreate) beforeCreate(root);
  EndBatch();
  // Hooks run by EndBatch may already have destroyed the new root.
  return root.IsDestroyed() ? nullptr : &root;
}

bool World::LoadScene(std::string_view name) {
  int index = _scenes.IndexOf(name);
  if (index < 0) {
    log::Error("Unknown scene '{}'", name);
    return false;
  }
  return LoadScene(index);
}

bool World::LoadScene(int buildIndex) {
  if (!_scenes.At(buildIndex)) {
    log::Error("No scene at build index {}", buildIndex);
    return false;
  }
  // Loading mid-frame would free objects the frame's loops still point to. A later request in the
  // same frame replaces the earlier one, and true means accepted, not yet loaded.
  if (_inFrame)
    _pendingSceneIndex = buildIndex;
  else
    PerformSceneLoad(buildIndex);
  return true;
}

void World::PerformSceneLoad(int buildIndex) {
  for (const auto& o : _objects)
    if (!o->IsDestroyed() && o->_sceneId != kKeptSceneId && !o->GetTransform().Parent()) DestroySubtree(*o);
  _delayedDestroy.clear();
  // The old objects are freed before the systems hear SceneUnloaded and before the new scene is
  // built.
  CollectGarbage();
  _clock.ReleaseAllSpeeds();  // whoever held them belonged to the old scene
  for (auto& s : _systems) s.system->SceneUnloaded(*this);

  const SceneEntry& scene = *_scenes.At(buildIndex);
  _activeSceneName = scene.name;
  _activeSceneIndex = buildIndex;
  // Advanced before the build because CreateObject stamps this id on new objects; it starts at 1,
  // leaving 0 for kept ones.
  _activeSceneId += 1;
  _sceneLoads += 1;
  BeginBatch();
  scene.build(*this);
  EndBatch();
}

void World::RunPendingStarts() {
  // Indexes, not iterators: a Start may create components that join this pass.
  for (size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i];
    // A component disabled before its Start stays queued with _startPending set, and starts in a
    // later pass once it is enabled again.
    if (c->_destroyed || c->_started || !c->_enableCalled) continue;
    c->_started = true;
    c->_startPending = false;
    c->Start();
  }
  std::erase_if(_pendingStart, [](Component* c) {
    if (c->_destroyed || c->_started) {
      c->_startPending = false;
      return true;
    }
    return false;
  });
}

template <typename Hook>
void World::Dispatch(std::vector<Component*>& list, uint8_t hookBit, Hook hook) {
  // The count is fixed up front, so components added by a hook wait for the next dispatch. Entries
  // are only skipped here, never erased, which keeps the indexes valid.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->_destroyed || !(c->_hooks & hookBit)) {
      _listsDirty = true;
      continue;
    }
    if (c->_started && c->_enableCalled) hook(*c);
  }
}

void World::SetPaused(bool paused) {
  if (paused == _clock._paused) return;
  _clock._paused = paused;
  for (auto& s : _systems) s.system->PauseChanged(*this, paused);
}

void World::Frame(float realSeconds) {
  _inFrame = true;
  _clock.BeginFrame(realSeconds);
  for (auto& s : _systems) s.system->BeginFrame(*this);

  RunPendingStarts();
  const int steps = _clock.TakePhysicsSteps();
  for (int i = 0; i < steps; ++i) {
    _clock._inPhysicsStep = true;
    Dispatch(_fixedUpdateList, Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    for (auto& s : _systems) s.system->PhysicsStep(*this, _clock.PhysicsStep());
    _clock._inPhysicsStep = false;
  }

  // Second pass, so components enabled during the physics steps get Start before this frame's
  // Update.
  RunPendingStarts();
  Dispatch(_updateList, Component::kUpdate, [](Component& c) { c.Update(); });
  _routines.ResumeDue(RoutinePhase::AfterUpdate);
  for (auto& s : _systems) s.system->AfterRoutines(*this);
  Dispatch(_lateUpdateList, Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
  _routines.ResumeDue(RoutinePhase::EndOfFrame);
  for (auto& s : _systems) s.system->Render(*this);

  if (!_delayedDestroy.empty()) {
    const double now = _clock.GameTime();
    // Indexed afresh on each access, since destruction hooks may append entries and move the
    // storage. With a delay of 0.5 asked at game time 10.0, the entry is due at 10.5: a frame at
    // 10.48 leaves it, one at 10.51 destroys the object.
    for (size_t i = 0; i < _delayedDestroy.size(); ++i) {
      if (_delayedDestroy[i].at > now) continue;
      if (SceneObject* o = _delayedDestroy[i].object.Get()) Destroy(*o);
      _delayedDestroy[i].object.Reset();
    }
    std::erase_if(_delayedDestroy, [](const DelayedDestroy& d) { return !d.object; });
  }
  CollectGarbage();
  _inFrame = false;
  if (_pendingSceneIndex >= 0) {
    // Reset before loading, so the request is not repeated next frame.
    int index = std::exchange(_pendingSceneIndex, -1);
    PerformSceneLoad(index);
  }
}

void World::CollectGarbage() {
  if (_listsDirty || _garbage) {
    auto drop = [](uint8_t bit) { return [bit](Component* c) { return c->_destroyed || !(c->_hooks & bit); }; };
    std::erase_if(_updateList, drop(Component::kUpdate));
    std::erase_if(_lateUpdateList, drop(Component::kLateUpdate));
    std::erase_if(_fixedUpdateList, drop(Component::kFixedUpdate));
    std::erase_if(_pendingStart, [](Component* c) { return c->_destroyed; });
    _listsDirty = false;
  }
  if (!_garbage) return;
  _garbage = false;
  // Must come before the erasures below, because it reads the flags of the components and objects
  // about to be freed.
  UnindexFreedComponents();
  for (const auto& o : _objects)
    if (!o->_destroyed)
      std::erase_if(o->_components, [](const std::unique_ptr<Component>& c) { return c->_destroyed; });
  std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return o->_destroyed; });
}

SceneObject* World::FindObject(std::string_view name) const {
  // With duplicate names the earliest created object wins, and inactive objects are found too.
  for (const auto& o : _objects)
    if (!o->IsDestroyed() && o->Name() == name) return o.get();
  return nullptr;
}

void World::MissingSystem(std::string_view typeName) {
  log::Error("The world has no {}, which its code takes for granted; the run stops", typeName);
  std::abort();
}

size_t World::NextIndexSlot() {
  // Slots are numbered across the process, not per world, so a world can hold empty slots for
  // types that only another world has queried.
  static size_t next = 0;
  return next++;
}

void World::IndexComponent(Component& c) {
  const uint64_t serial = c.Object()._serial;
  for (ComponentIndex& index : _componentIndexes) {
    if (!index.cast) continue;
    void* typed = index.cast(&c);
    if (!typed) continue;
    // After every component of the objects created up to its own: usually the end.
    auto at = std::upper_bound(index.list.begin(), index.list.end(), serial,
                               [](uint64_t s, const TypedComponent& e) { return s < e.component->Object()._serial; });
    index.list.insert(at, {&c, typed});
  }
}

void World::UnindexFreedComponents() {
  for (ComponentIndex& index : _componentIndexes)
    std::erase_if(index.list,
                  [](const TypedComponent& e) { return e.component->_destroyed || e.component->Object()._destroyed; });
}

size_t World::LiveObjectCount() const {
  // Counted rather than taken from the size, because destroyed objects remain in _objects until
  // CollectGarbage.
  return static_cast<size_t>(
      std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return !o->IsDestroyed(); }));
}

}  // namespace rs
