/*
 * Keeps one table of layer names for the whole program and turns names into indices and mask bits.
 * All lookups and SetName go through the array that Names returns, so a renamed layer answers to
 * its new name from the next call.
 */
#include "platform/physics/layers.h"

#include <array>

#include "platform/log/check.h"

namespace rs::physics {
namespace {

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[kDefaultLayer] = "Default";
    n[kIgnoreRaycastLayer] = "IgnoreRaycast";
    n[kFloorLayer] = "Floor";
    return n;
  }();
  return names;
}

// Unnamed slots hold empty strings and are skipped, so an empty name gives -1 instead of the first
// free slot. If two layers share a name, the lower index wins.
int Find(std::string_view name) {
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  int layer = Find(name);
  RS_CHECK(layer >= 0, "No physics layer is named '{}'", name);
  return layer;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

void Layers::SetName(int layer, std::string_view name) {
  RS_CHECK_OR_RETURN(layer >= 0 && layer < kLayerCount && !name.empty(),
                     "Cannot name physics layer {} '{}': layers are 0..31 and names not empty", layer, name);
  Names()[layer] = std::string(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  // {"Default", "Floor"} gives 1 | 256 = 257.
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

}  // namespace rs::physics
