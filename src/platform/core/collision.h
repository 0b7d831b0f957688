#pragma once
// What a collision-begin hook is told about the contact. Pointers are valid during the call only.
#include <glm/glm.hpp>

namespace rs {

class SceneObject;
class Component;

struct Collision {
  SceneObject* other = nullptr;        // the object on the other side
  Component* otherCollider = nullptr;  // its collider component
  Component* ownCollider = nullptr;    // the collider of the receiving object that touched
  glm::vec3 point{0.0f};               // a contact point in world space
  glm::vec3 normal{0.0f};              // pointing from the other object towards this one
  glm::vec3 relativeVelocity{0.0f};
};

}  // namespace rs
