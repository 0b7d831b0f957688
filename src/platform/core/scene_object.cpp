/*
 * Keeps an object's effective activity in step with its own flag and its ancestors'. SetActive and
 * Transform::SetParent lead to RefreshActiveInHierarchy, which has the world switch this object's
 * components first and then passes the result down to the children. While `_inBatch` is set, flags
 * and components are recorded but nothing is activated from here.
 */
#include "platform/core/scene_object.h"

#include "platform/core/world.h"

namespace rs {

SceneObject::SceneObject(World& world, std::string name) : _world(&world), _name(std::move(name)), _transform(*this) {}

// The world frees a destroyed subtree all at once, so nothing here touches the hierarchy.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (_destroyed || _activeSelf == active) return;
  _activeSelf = active;
  if (_inBatch) return;
  Transform* parent = _transform.Parent();
  RefreshActiveInHierarchy(!parent || parent->Object().ActiveInHierarchy());
}

// A TransformRef is bound to the object's own slot, so renewing the object empties those too.
void SceneObject::Renew() {
  Tracked::Renew();
  for (const auto& c : _components) c->Renew();
  for (Transform* child : _transform.Children()) child->Object().Renew();
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
  if (_destroyed || _inBatch) return;
  const bool active = parentActive && _activeSelf;
  // An unchanged result ends the walk: an object switched off itself stays inactive when its
  // parent turns active, and so does its subtree.
  if (active != _activeInHierarchy) {
    _activeInHierarchy = active;
    // Indexes: a hook may add components to this object.
    for (size_t i = 0; i < _components.size(); ++i) {
      Component& c = *_components[i];
      if (!_activeInHierarchy) {
        _world->DeactivateComponent(c, /*stopRoutines=*/true);
      } else {
        _world->ActivateComponent(c);
      }
      if (_destroyed || _activeInHierarchy != active) return;  // a hook changed things under us
    }
    // By index here as well, since hooks further down may change the list of children.
    for (size_t i = 0; i < _transform.ChildCount(); ++i)
      _transform.GetChild(i)->Object().RefreshActiveInHierarchy(_activeInHierarchy);
  }
}

void SceneObject::SetLayerRecursively(int layer) {
  _layer = layer;
  for (Transform* child : _transform.Children()) child->Object().SetLayerRecursively(layer);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  // Taken before the move; the component itself stays put when the vector grows.
  Component& c = *component;
  _components.push_back(std::move(component));
  _world->IndexComponent(c);
  if (_activeInHierarchy && !_inBatch && !_destroyed) _world->ActivateComponent(c);
}

}  // namespace rs
