#pragma once
// Draws a model, or a single mesh, at its object's transform. A set `sharedMaterial` is used
// for every part (a hit flash swaps it for the whole model); otherwise each part keeps its own.
// Objects whose layer is not in a camera's culling mask are not drawn by that camera.
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"

namespace rs {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(ModelPtr model) : model(std::move(model)) {}
  MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

  ModelPtr model;
  MeshPtr mesh;  // drawn when there is no model
  MaterialPtr sharedMaterial;
  // Multiplies the material's colour for this renderer alone (one enemy a shade darker than the
  // next); drawn in the same instanced batch as the material's other users.
  glm::vec4 tint{1.0f};
  // A soft dark disc on the shadow plane under the object; 0 for none.
  float blobShadowRadius = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rs
