/*
 * Keeps one shared table of names indexed by layer number, which the lookups search and SetName
 * changes; an empty entry is an unnamed layer.
 */
#include "platform/physics/layers.h"

#include <array>

#include "platform/log/log.h"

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

int Find(std::string_view name) {
  const auto& names = Names();
  // Unnamed slots are skipped, so an empty name gives -1 instead of the first free layer. If two
  // layers share a name, the lowest index wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  int layer = Find(name);
  if (layer < 0) log::Error("No physics layer is named '{}'", name);
  return layer;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

void Layers::SetName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount || name.empty()) {
    log::Error("Cannot name physics layer {} '{}': layers are 0..31 and names not empty", layer, name);
    return;
  }
  Names()[layer] = std::string(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  // With the starting names, "Default" and "Floor" give 1 | 256 = 257; if no name is known the
  // mask stays 0.
  LayerMask mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

}  // namespace rs::physics
