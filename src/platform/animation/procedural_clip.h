#pragma once
// Clips written as code, for motion that reads better as a formula than as keys (the breathing
// idle, the walk cycle), and the registry the controllers find them in by name.
#include "platform/animation/clip.h"

#include <functional>
#include <memory>
#include <string_view>

namespace rs::anim {

class ProceduralClip final : public Clip {
 public:
  using SampleFunction = std::function<void(float time, std::span<BonePose> pose)>;
  ProceduralClip(std::string name, float length, std::vector<std::string> bones, SampleFunction sample)
      : Clip(std::move(name), length, std::move(bones)), _sample(std::move(sample)) {}

  void Sample(float time, std::span<BonePose> pose) const override { _sample(time, pose); }

 private:
  SampleFunction _sample;
};

class ProceduralClips {
 public:
  // The process-wide registry, holding the built-in clips from its first use.
  static ProceduralClips& Default();

  // A later clip of the same name replaces the earlier one for controllers loaded afterwards.
  void Register(std::shared_ptr<const Clip> clip);
  std::shared_ptr<const Clip> Find(std::string_view name) const;

 private:
  std::vector<std::shared_ptr<const Clip>> _clips;
};

}  // namespace rs::anim
