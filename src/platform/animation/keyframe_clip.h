#pragma once
// A clip of keys authored in content. Each bone has up to three channels (position, rotation
// as Euler degrees, scale), each a list of keys in time order. Values are relative to the rest
// pose: position is added to it, rotation applied after it, scale multiplies it, so one clip
// serves rigs of different sizes. Euler angles are interpolated as numbers, so a key of 720
// spins twice.
#include "platform/animation/clip.h"

#include <array>
#include <optional>
#include <string_view>

namespace rs::anim {

enum class Interpolation { Step, Linear, Smooth };
std::optional<Interpolation> InterpolationFromName(std::string_view name);

struct Key {
  float time;
  glm::vec3 value;
};

class KeyframeClip final : public Clip {
 public:
  enum Channel { kPosition, kRotation, kScale, kChannelCount };
  struct Track {
    std::array<std::vector<Key>, kChannelCount> channels;  // an empty channel leaves rest alone
  };

  KeyframeClip(std::string name, float length, Interpolation interpolation, std::vector<std::string> bones,
               std::vector<Track> tracks);

  void Sample(float time, std::span<BonePose> pose) const override;

 private:
  glm::vec3 Evaluate(const std::vector<Key>& keys, float time) const;

  Interpolation _interpolation;
  std::vector<Track> _tracks;  // one per bone
};

}  // namespace rs::anim
