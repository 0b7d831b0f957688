/*
 * Gathers the enabled root canvases and sorts them by ascending sortOrder, the order in which they
 * are laid out and walked.
 */
#include "platform/ui/ui_traversal.h"

#include "platform/core/insertion_sort.h"

namespace rs::ui {

void CollectRootCanvases(const World& world, std::vector<Canvas*>& out) {
  world.FindComponents<Canvas>(out);
  std::erase_if(out, [](const Canvas* c) { return !c->IsEnabled() || !c->IsRoot(); });
  InsertionSort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
}

}  // namespace rs::ui
