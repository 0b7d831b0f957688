#include "platform/ui/ui_traversal.h"

#include <algorithm>

namespace rs::ui {

void CollectRootCanvases(const World& world, std::vector<Canvas*>& out) {
  world.FindComponents<Canvas>(out);
  std::erase_if(out, [](const Canvas* c) { return !c->IsEnabled() || !c->IsRoot(); });
  // An insertion sort: stable like std::stable_sort, which takes a heap buffer on every call,
  // and quick for the few canvases there are.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->sortOrder < out[j - 1]->sortOrder; --j) std::swap(out[j], out[j - 1]);
}

}  // namespace rs::ui
