#pragma once
// An animation clip: over its length it moves a fixed list of bones, named so the animator can
// find them under its object. Keyframed clips come from content; procedural ones are code.
#include "platform/animation/bone_pose.h"

#include <span>
#include <string>
#include <vector>

namespace rs::anim {

class Clip {
 public:
  Clip(std::string name, float length, std::vector<std::string> bones)
      : _name(std::move(name)), _length(length), _bones(std::move(bones)) {}
  virtual ~Clip() = default;

  const std::string& Name() const { return _name; }
  float Length() const { return _length; }
  const std::vector<std::string>& Bones() const { return _bones; }

  // `pose` holds one entry per Bones(), filled with each bone's rest pose; the clip moves them
  // to where they are `time` seconds in (0 <= time <= Length()).
  virtual void Sample(float time, std::span<BonePose> pose) const = 0;

 private:
  std::string _name;
  float _length;
  std::vector<std::string> _bones;
};

}  // namespace rs::anim
