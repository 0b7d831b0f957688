/*
 * Creates the registered services and injects them into the components of one scene. Build
 * instantiates in registration order, but a service's Inject may call Resolve, which re-enters
 * Instantiate and creates a dependency ahead of its turn.
 */
#include "platform/di/container.h"

#include <algorithm>

namespace rs::di {

void* Resolver::Instantiate(Registration& registration) {
  // Found components and instances owned elsewhere have no `create` and are returned as they are.
  if (registration.instance || !registration.create) return registration.instance;
  RS_CHECK_OR_RETURN_VALUE(!registration.creating, nullptr, "Circular dependency while creating {}",
                           registration.typeName);
  registration.creating = true;
  registration.create(*this, registration);
  registration.creating = false;
  // Recorded once creation has finished, so dependencies come first: if A resolves B while being
  // injected, the order is B, A, and the destructor releases A before B.
  if (auto* container = dynamic_cast<Container*>(this)) container->_creationOrder.push_back(&registration);
  return registration.instance;
}

SceneObject* Resolver::Spawn(std::string_view templateName, Transform* parent) {
  return _world.Spawn(templateName, parent, [this](SceneObject& root) { InjectObject(root); });
}

void Resolver::InjectObject(SceneObject& root) {
  std::vector<Component*> components;
  root.GetComponentsInChildren(components, true);
  for (Component* c : components) c->Inject(*this);
}

Container::~Container() {
  // Scoped objects go in the reverse order of their creation.
  for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) (*it)->owned.reset();
}

void Container::InjectScene() {
  // Collect first: an initialiser may create objects.
  std::vector<Component*> components;
  for (const auto& o : _world.Objects())
    if (!o->IsDestroyed() && o->SceneId() == _sceneId) o->GetComponents(components);
  for (Component* c : components)
    if (c->IsAlive()) c->Inject(*this);
}

void Container::StartEntryPoints() {
  for (const auto& registration : _registrations)
    if (registration->startable) registration->startable->Start();
}

std::unique_ptr<Container> ContainerBuilder::Build() {
  std::unique_ptr<Container> container(new Container(_world, _sceneId));
  for (Pending& p : _pending) {
    Registration* registration = p.registration.get();
    container->_registrations.push_back(std::move(p.registration));
    // `order` can still name a type that As removed from `exposures`, hence the lookup. When two
    // registrations expose the same type, the later one is resolved.
    for (const std::type_index& type : p.order)
      if (auto it = p.exposures.find(type); it != p.exposures.end())
        container->_exposed.insert_or_assign(type, Container::Exposure{registration, it->second});
  }
  // Scoped objects and entry points exist from the start, in registration order.
  for (const auto& registration : container->_registrations) container->Instantiate(*registration);
  _pending.clear();
  return container;
}

}  // namespace rs::di
