#pragma once
// The 32 physics layers, named. A scene object's layer (SceneObject::Layer) decides which
// queries see its colliders. "Default" is 0, "IgnoreRaycast" 2 and "Floor" 8 from the start; the
// game may name the others.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rs::physics {

using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kFloorLayer = 8;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
// What ray casts see unless told otherwise: everything but "IgnoreRaycast".
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

class Layers {
 public:
  // -1 (with an error logged) for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Names a layer; an out-of-range index or an empty name logs an error and changes nothing.
  static void SetName(int layer, std::string_view name);
  // The mask of the named layers; unknown names are left out (each logs an error).
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static bool InMask(int layer, LayerMask mask) {
    return layer >= 0 && layer < kLayerCount && (mask & (1u << layer)) != 0;
  }
};

}  // namespace rs::physics
