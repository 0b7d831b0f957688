#pragma once
// The one walk over the UI that drawing and hit testing share: root canvases by sort order, each
// tree depth-first in child order, so the order of visits is the drawing order (later on top).
// Inactive objects and disabled components are skipped; group alpha multiplies down and a group
// that does not block raycasts clears raycasting for its subtree.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace rs::ui {

struct GraphicVisit {
  const Graphic& graphic;
  const glm::mat4& matrix;  // local units to screen pixels, with press scaling
  float alpha;              // product of the groups above
  bool raycastable;         // no group above turns raycasts off
};

// Active root canvases in drawing order.
void CollectRootCanvases(const World& world, std::vector<Canvas*>& out);

class UiTraversal {
 public:
  template <typename Visit>
  void Run(const World& world, Visit&& visit) {
    _canvases.clear();
    CollectRootCanvases(world, _canvases);
    for (Canvas* canvas : _canvases) Walk(canvas->Object(), 1.0f, /*raycastable=*/true, nullptr, visit);
  }

 private:
  template <typename Visit>
  void Walk(const SceneObject& object, float alpha, bool raycastable, const glm::mat4* press, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    glm::mat4 pressed;
    for (const auto& c : object.Components()) {
      if (!c->IsEnabled() || c->IsDestroyed()) continue;
      if (const auto* group = c->As<const CanvasGroup>()) {
        alpha *= group->alpha;
        raycastable = raycastable && group->blocksRaycasts;
      } else if (const auto* button = c->As<const Button>()) {
        const float k = button->VisualScale();
        if (k != 1.0f) {
          // Shrink the subtree about the button's pivot.
          const glm::vec3 p = object.GetTransform().Position();
          pressed = glm::translate(glm::mat4(1.0f), p) * glm::scale(glm::mat4(1.0f), glm::vec3(k, k, 1.0f)) *
                    glm::translate(glm::mat4(1.0f), -p);
          if (press) pressed = *press * pressed;
          press = &pressed;
        }
      }
    }
    glm::mat4 matrix;
    for (const auto& c : object.Components()) {
      const auto* graphic = c->As<const Graphic>();
      if (!graphic || !graphic->IsEnabled() || graphic->IsDestroyed()) continue;
      const glm::mat4& local = object.GetTransform().LocalToWorld();
      if (press) matrix = *press * local;
      visit(GraphicVisit{*graphic, press ? matrix : local, alpha, raycastable});
    }
    for (const Transform* child : object.GetTransform().Children())
      Walk(child->Object(), alpha, raycastable, press, visit);
  }

  std::vector<Canvas*> _canvases;
};

}  // namespace rs::ui
